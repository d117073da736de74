/*
 * Chooses what a computer seat plays, how much it puts in, how long it seems to think and which
 * emoticon it answers with, and draws the characters that fill a table. For a turn, SeenSituation
 * reduces both hands to two numbers, DecideByRow adds the character's IQ and the round's
 * confidence, and Decide walks one ComputerRule; DecideOnBoard wraps the last two for the board
 * games. SizeAction and the think times take the chosen action as input. Nothing is kept between
 * calls but constant tables, so results rest on the arguments and the caller's random source,
 * where adding, dropping or reordering a draw changes what follows.
 */
#include "games/ring/computer_player.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "cards/hand_strength.h"

namespace baize {

namespace ComputerPlayer {

namespace {

constexpr int kStrongHand = 500;  // above: a flush or better

bool Has(std::span<const RingAction> legal, RingAction action) {
  return std::find(legal.begin(), legal.end(), action) != legal.end();
}

// Equal values part the forms: at 300 against 300 WhenNotAhead and WhenNotBehind retreat while
// WhenBehind stays. A kind that sees no cards has 0 against 0 and falls under the same tie.
bool Retreats(Retreat retreat, const Situation& s) {
  const int own = s.ownValue;
  const int opponent = s.opponentValue;
  if (own > kStrongHand) return false;
  switch (retreat) {
    case Retreat::Never: return false;
    case Retreat::WhenNotAhead: return !s.ownLowBeats && opponent >= own;
    case Retreat::WhenBehind: return !s.ownLowBeats && opponent > own;
    case Retreat::WhenNotBehind: return !s.opponentLowBeats && opponent <= own;
  }
  return false;
}

// Dare::None answers without touching the random source, so an open gate costs no draw.
bool Dares(Dare dare, const Situation& s, engine::Random& random) {
  switch (dare) {
    case Dare::None: return true;
    case Dare::Confidence: return WillDoPossitiveAction(s.iq, s.confidence, random);
    case Dare::Full: return WillDoPossitiveAction(s.iq, 1, random);
  }
  return true;
}

// Cuts an index past the end to the last entry: index 1 in a list of one gives entry 0. The list
// must not be empty, since size() - 1 would wrap around.
RingAction Entry(std::span<const RingAction> legal, int index) {
  return legal[std::min(static_cast<size_t>(index), legal.size() - 1)];
}

// An empty result means the step does not apply and the next one is tried. Legality is tested
// before a dare, so an illegal move draws no roll.
std::optional<RingAction> TryStep(Step step, const Situation& s, engine::Random& random) {
  const auto legal = [&](RingAction a) { return Has(s.legal, a); };
  switch (step) {
    case Step::RaiseBlock:
      if (!legal(RingAction::RAISE)) return std::nullopt;
      // A failed all-in dare falls through to a second, separate roll for the raise. At IQ 60 and
      // confidence 0.5 that is 30 per cent all-in, then 60 per cent of the other 70, so 42 per
      // cent raise.
      if (legal(RingAction::ALL_IN) && Dares(Dare::Confidence, s, random)) return RingAction::ALL_IN;
      if (Dares(Dare::Full, s, random)) return RingAction::RAISE;
      return std::nullopt;
    case Step::Call:
      if (legal(RingAction::CALL)) return RingAction::CALL;
      return std::nullopt;
    case Step::DaredBet:
      if (legal(RingAction::BET) && Dares(Dare::Confidence, s, random)) return RingAction::BET;
      return std::nullopt;
    case Step::Bet:
      if (legal(RingAction::BET)) return RingAction::BET;
      return std::nullopt;
    case Step::Check:
      if (legal(RingAction::CHECK)) return RingAction::CHECK;
      return std::nullopt;
    case Step::AllIn:
      if (legal(RingAction::ALL_IN)) return RingAction::ALL_IN;
      return std::nullopt;
    case Step::DaredAllIn:
      if (legal(RingAction::ALL_IN) && Dares(Dare::Confidence, s, random)) return RingAction::ALL_IN;
      return std::nullopt;
    case Step::Raise:
      if (legal(RingAction::RAISE)) return RingAction::RAISE;
      return std::nullopt;
  }
  return std::nullopt;
}

size_t ActionIndex(RingAction action) { return static_cast<size_t>(action); }

}  // namespace

// The comparison is strict and the product keeps its fraction: IQ 75 at 0.5 gives 37.5, which
// beats rolls 0 to 37, or 38 in 100. IQ 0 never succeeds, and IQ 100 at factor 1 cannot fail.
bool WillDoPossitiveAction(int iq, float factor, engine::Random& random) {
  const int roll = random.Range(0, 100);
  return static_cast<float>(iq) * factor > static_cast<float>(roll);
}

// The order matters: a retreat ends the turn before the gate or any step can roll, and the gate
// comes before the steps.
RingAction Decide(const ComputerRule& rule, const Situation& s, engine::Random& random) {
  const bool canCheck = Has(s.legal, RingAction::CHECK);
  if (Retreats(rule.retreat, s)) {
    if (!canCheck) return RingAction::FOLD;
    if (rule.retreatMove == RetreatMove::CheckElseFold) return RingAction::CHECK;
    return Dares(Dare::Full, s, random) ? RingAction::CHECK : RingAction::FOLD;
  }
  if (rule.gate.dare != Dare::None && !Dares(rule.gate.dare, s, random)) {
    // A strong hand helps only after the gate's roll has failed, and both the rule and the
    // situation must allow it.
    const bool strongOpens = rule.gate.strongHandOpens && s.strongHandOpensGate && s.ownValue > kStrongHand;
    // A shut gate is not always a fold: with FOLD, CALL and RAISE legal, fallback 1 calls and
    // fallback 0 folds.
    if (!strongOpens) return canCheck ? RingAction::CHECK : Entry(s.legal, rule.fallback);
  }
  for (int i = 0; i < rule.stepCount; ++i) {
    // The first step to answer wins, so the row's order is its preference. Rolls spent on steps
    // that failed are not given back.
    if (const auto answer = TryStep(rule.steps[static_cast<size_t>(i)], s, random)) return *answer;
  }
  return Entry(s.legal, rule.fallback);
}

RingComputerCharacter CharacterOfSeat(const RingPlayer& com) {
  return com.comCharacterInfo.value_or(RingComputerCharacter{RingComputerType::None, 0});
}

// Both hands are read with the acting seat's kind, so the two values are comparable. Confidence,
// IQ and the low flags keep their defaults here; a high-low game has to set the flags itself. The
// legal list is only referred to and must outlive the situation.
Situation SeenSituation(const RingPlayer& opponent, const RingPlayer& com, std::span<const int> board,
                        const Sights& sights, int round, std::span<const RingAction> legal) {
  const RingComputerType type = CharacterOfSeat(com).Type;
  Situation situation;
  situation.opponentValue = SeenValue(opponent.hand, board, sights, type, round);
  situation.ownValue = SeenValue(com.hand, board, sights, type, round);
  situation.legal = legal;
  return situation;
}

int SeenValue(const CardHand& hand, std::span<const int> board, const Sights& sights, RingComputerType type,
              int round) {
  const auto kind = static_cast<size_t>(type);
  if (kind >= sights.size()) return 0;
  const Sight& sight = sights[kind];
  // Rounds outside the table use its nearest end, so round 5 reads count[3].
  const auto at = static_cast<size_t>(std::clamp(round, 0, static_cast<int>(sight.count.size()) - 1));
  // Room for twelve cards, hand before board; cards beyond that are dropped rather than written
  // past the end.
  std::array<int, 12> cards{};
  size_t held = 0;
  for (const Card& card : hand.listCard) {
    if (held < cards.size()) cards[held++] = card.ID();
  }
  for (const int id : board) {
    if (held < cards.size()) cards[held++] = id;
  }
  // Both cuts keep the range inside the cards held. With two hole cards and a three-card board,
  // first 2 and count 5 become the three board cards alone.
  const size_t first = std::min(static_cast<size_t>(sight.first), held);
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size.
  const size_t count = std::min(static_cast<size_t>(std::max(sight.count[at], 0)), held - first);
  if (count == 0) return 0;
  return cards::StrengthScaleValue(cards::StrengthOf(std::span<const int>(cards.data() + first, count)));
}

// With 1000 chips, a stake of 100 and a share of 0.25 the total is 100 + 900 x 0.25 = 325. Share 0
// gives the stake, share 1 all the chips.
Money BetMoney(const Money& moneyLeft, const Money& stake, float share) {
  return stake + (moneyLeft - stake) * Money::FromFloat(share);
}

// With 1000 chips, level 200, previous level 100 and share 0.5 the total is 700 x 0.5 + 300 = 650;
// share 0 leaves the smallest raise, 300.
Money RaiseMoney(const Money& moneyLeft, const Money& level, const Money& previousLevel, float share) {
  return (moneyLeft - level - previousLevel) * Money::FromFloat(share) + previousLevel + level;
}

std::optional<Money> SizeAction(const RingPlayer& com, RingAction action, const Money& level,
                                const Money& previousLevel, const Money& stake, float weight) {
  // Held as a float so the divisions below keep their fraction: IQ 80 at weight 1 bets a share of
  // 0.4 and raises by 0.8. A seat without a character counts as IQ 0 and gets the smallest sizes.
  const float iq = static_cast<float>(com.comCharacterInfo ? com.comCharacterInfo->IQ : 0);
  switch (action) {
    case RingAction::CHECK:
    case RingAction::FOLD: return Money(0);
    case RingAction::CALL: return level;
    case RingAction::BET: return BetMoney(com.moneyLeft, stake, weight * iq / 200);
    case RingAction::RAISE: return RaiseMoney(com.moneyLeft, level, previousLevel, weight * iq / 100);
    case RingAction::ALL_IN: return com.moneyLeft;
    default: return std::nullopt;
  }
}

float ThinkSeconds(const ThinkTable& table, RingAction last, RingAction chosen, float roundFactor, float speed,
                   bool speedUp, engine::Random& random) {
  constexpr float kSpeedUp = 0.15F;
  // Returns before any draw, and the speed factor does not scale this time.
  if (speedUp) return kSpeedUp;
  const size_t lastAt = ActionIndex(last);
  const float after = lastAt < table.afterLast.size() ? table.afterLast[lastAt] : 0;
  float own = 0;
  if (const size_t at = ActionIndex(chosen); at < table.own.size()) {
    const ThinkPart& part = table.own[at];
    if (part.whole) {
      // The integer range leaves out its upper bound, hence the + 1: a part of 2 to 3 gives 2 or
      // 3.
      own = static_cast<float>(random.Range(static_cast<int>(part.min), static_cast<int>(part.max) + 1));
    } else if (part.max > part.min) {
      own = random.Range(part.min, part.max);
    } else {
      own = part.min;
    }
  }
  const float b = table.weight * (after + own);
  // This spread follows the sign of roundFactor. With b = 1.75 and u = 0.5, a factor of 0.1 gives
  // 1.75 + 0.175 + 0.1 = 2.025 and a factor of -0.2 gives 1.75 - 0.35 - 0.2 = 1.2, before speed.
  const float u = random.Range(0.25F, 0.69F);
  return (b + b * roundFactor + 2 * roundFactor * u) * speed;
}

namespace {

// Rows built here let a strong hand open a failed gate and check on a retreat; a game wanting
// otherwise changes a copy.
ComputerRule Row(Retreat retreat, Dare gate, std::initializer_list<Step> steps, int fallback) {
  ComputerRule rule;
  rule.retreat = retreat;
  rule.retreatMove = RetreatMove::CheckElseFold;
  rule.gate = {gate, true};
  // The rule holds five steps at most, and a longer list would write past the array.
  for (const Step step : steps) rule.steps[static_cast<size_t>(rule.stepCount++)] = step;
  rule.fallback = fallback;
  return rule;
}

// By type, in the enumeration's order.
const std::array<ComputerRule, 8>& Rows() {
  // The position is the type's enumeration value, so the two must be reordered together. The array
  // is static because RowOf hands out pointers into it.
  static const std::array<ComputerRule, 8> rows = {
      Row(Retreat::WhenNotAhead, Dare::None, {Step::RaiseBlock, Step::Call, Step::DaredBet, Step::AllIn}, 0),
      Row(Retreat::WhenBehind, Dare::Confidence, {Step::RaiseBlock, Step::Bet, Step::Call, Step::DaredAllIn}, 1),
      Row(Retreat::WhenNotAhead, Dare::None, {Step::RaiseBlock, Step::Call, Step::DaredBet, Step::AllIn}, 1),
      Row(Retreat::WhenBehind, Dare::Full, {Step::RaiseBlock, Step::Call, Step::DaredBet, Step::AllIn}, 0),
      Row(Retreat::WhenBehind, Dare::Confidence,
          {Step::RaiseBlock, Step::Call, Step::DaredBet, Step::Check, Step::AllIn}, 0),
      Row(Retreat::WhenNotBehind, Dare::Full, {Step::RaiseBlock, Step::Bet, Step::Call, Step::AllIn}, 1),
      Row(Retreat::WhenNotBehind, Dare::None, {Step::DaredAllIn, Step::Bet, Step::Raise, Step::Call}, 1),
      Row(Retreat::Never, Dare::None, {Step::DaredAllIn, Step::Bet, Step::Raise, Step::Call}, 1),
  };
  return rows;
}

using T = RingComputerType;
// Repeats are weights for the uniform pick: Reckless has 5 of the 17 entries, each other kind
// listed has 2.
constexpr std::array kBoardPool = {T::ExtremeHacker,
                                   T::Hacker,
                                   T::Smart,
                                   T::Hacker,
                                   T::Normal,
                                   T::Normal,
                                   T::ExtremeHacker,
                                   T::NormalSeeOnlyFaceUp,
                                   T::NormalSeeOnlyFaceUp,
                                   T::Reckless,
                                   T::Reckless,
                                   T::Reckless,
                                   T::Reckless,
                                   T::Reckless,
                                   T::Stupid,
                                   T::Stupid,
                                   T::Smart};
constexpr std::array kBoardGodTier = {T::ExtremeHacker, T::Hacker, T::Hacker};
constexpr std::array kBoardTrashTier = {T::NormalSeeOnlyFaceUp, T::Reckless, T::Stupid, T::Stupid};

// Indexed by enumeration value like the rule rows. The second number is excluded, so {69, 96}
// yields 69 to 95.
constexpr std::array<IqRange, 8> kBoardIq = {
    {{69, 96}, {50, 80}, {69, 96}, {40, 80}, {20, 80}, {10, 40}, {30, 70}, {30, 70}}};
// A Cast holds spans, not copies, so the arrays above must live as long as it does.
constexpr Cast kBoardCast{kBoardPool, kBoardGodTier, kBoardTrashTier, kBoardIq};

}  // namespace

// A null result is a normal answer that DecideByRow turns into a fold; other callers must test for
// it.
const ComputerRule* RowOf(RingComputerType type) {
  const auto at = static_cast<size_t>(type);
  return at < Rows().size() ? &Rows()[at] : nullptr;
}

const ComputerRule* BoardRowOf(RingComputerType type, int round) {
  constexpr int kFlop = 1;
  // A copy, so the shared row keeps its plain check for games that use RowOf directly. In
  // DecideOnBoard a failed dare here still ends as a check after the flop is dealt, but pre-flop
  // it can turn into a call or raise.
  static const ComputerRule extremeHacker = [] {
    ComputerRule rule = *RowOf(T::ExtremeHacker);
    rule.retreatMove = RetreatMove::DaredCheckElseFold;
    return rule;
  }();
  switch (type) {
    case T::ExtremeHacker: return &extremeHacker;
    case T::NormalSeeOnlyFaceUp: return RowOf(T::Normal);
    case T::RecklessOnlyCurrentRound: return round <= kFlop ? RowOf(T::Reckless) : nullptr;
    default: return RowOf(type);
  }
}

// The list must hold at least one entry, as there is nothing to return for an empty one.
RingComputerType Pick(std::span<const RingComputerType> list, engine::Random& random) {
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

std::vector<RingComputerCharacter> DrawLineUp(int playerCount, const LineUp& lineUp,
                                              const std::function<RingComputerCharacter(Tier)>& draw,
                                              engine::Random& random) {
  constexpr int kFirstTieredTable = 4;
  constexpr int kSevenSeats = 7;
  // The user's entry is drawn even for a player count that is refused, so the result is never
  // empty and draw runs at least once.
  std::vector<RingComputerCharacter> list{draw(Tier::Pool)};
  if (playerCount < 2 || playerCount > lineUp.maxSeats) return list;
  if (playerCount >= kFirstTieredTable) {
    const int pairs = playerCount == kSevenSeats ? lineUp.tierPairsAtSeven : 1;
    for (int pair = 0; pair < pairs; ++pair) {
      // The two rolls are independent: at 40 and 20 per cent a pair seats both tiers 8 times in
      // 100 and neither 48 times. Nothing caps the list here, so at seven seats up to three pairs
      // fit beside the user's entry.
      if (random.Range(0, 100) < lineUp.godChance) list.push_back(draw(Tier::God));
      if (random.Range(0, 100) < lineUp.trashChance) list.push_back(draw(Tier::Trash));
    }
  }
  while (list.size() < static_cast<size_t>(playerCount)) list.push_back(draw(Tier::Pool));
  return list;
}

const Cast& BoardCast() { return kBoardCast; }

int IqOf(const Cast& cast, RingComputerType type, engine::Random& random) {
  const auto at = static_cast<size_t>(type);
  if (at >= cast.iq.size()) return random.Range(0, 0);
  return random.Range(cast.iq[at].low, cast.iq[at].bound);
}

// The type is drawn first because it selects the IQ range. The shifted IQ is not capped: {69, 96}
// raised by 5 reaches 100, where a full dare cannot fail.
RingComputerCharacter CharacterOf(const Cast& cast, std::span<const RingComputerType> list, int iqShift,
                                  engine::Random& random) {
  RingComputerCharacter character;
  character.Type = Pick(list, random);
  character.IQ = IqOf(cast, character.Type, random) + iqShift;
  return character;
}

std::vector<RingComputerCharacter> DrawPoolLineUp(int playerCount, const LineUp& lineUp, const Cast& cast,
                                                  engine::Random& random) {
  return DrawCastLineUp(
      playerCount, lineUp, cast, 0, [&cast, &random] { return CharacterOf(cast, cast.pool, 0, random); }, random);
}

// The shift reaches tier characters only. The pool callback also supplies seat 0 and must apply
// any shift of its own.
std::vector<RingComputerCharacter> DrawCastLineUp(int playerCount, const LineUp& lineUp, const Cast& cast, int iqShift,
                                                  const std::function<RingComputerCharacter()>& pool,
                                                  engine::Random& random) {
  return DrawLineUp(
      playerCount, lineUp,
      [&](Tier tier) {
        switch (tier) {
          case Tier::God: return CharacterOf(cast, cast.godTier, iqShift, random);
          case Tier::Trash: return CharacterOf(cast, cast.trashTier, iqShift, random);
          case Tier::Pool: break;
        }
        return pool();
      },
      random);
}

bool IsLegal(std::span<const RingAction> legal, RingAction action) {
  return std::find(legal.begin(), legal.end(), action) != legal.end();
}

// The situation is a copy, so the caller's stays as it was; whatever confidence, IQ and gate flag
// it carried are overwritten here.
RingAction DecideByRow(const ComputerRule* rule, const RingComputerCharacter& character, float confidence,
                       bool strongHandOpensGate, Situation situation, engine::Random& random) {
  if (rule == nullptr) return RingAction::FOLD;
  situation.confidence = confidence;
  situation.iq = character.IQ;
  situation.strongHandOpensGate = strongHandOpensGate;
  return Decide(*rule, situation, random);
}

RingAction CheckOverFold(RingAction action, std::span<const RingAction> legal) {
  return action == RingAction::FOLD && IsLegal(legal, RingAction::CHECK) ? RingAction::CHECK : action;
}

RingAction DecideOnBoard(const RingComputerCharacter& character, int round, Situation situation, bool rollsAtEveryFold,
                         engine::Random& random) {
  constexpr int kPreFlop = 0;
  constexpr int kFoldStandsAbove = 6;
  RingAction action =
      DecideByRow(BoardRowOf(character.Type, round), character, BoardConfidence(round), true, situation, random);
  if (action == RingAction::FOLD && (rollsAtEveryFold || round == kPreFlop)) {
    // Rolls 0 to 6 of 0 to 9 play on. After pre-flop the result is unused and the draw only moves
    // the random source along.
    const bool playsOn = random.Range(0, 10) <= kFoldStandsAbove;
    // With neither CALL nor RAISE legal the fold stands, even if ALL_IN is. The fold may also come
    // from a seat that could check, which then calls or raises instead.
    if (playsOn && round == kPreFlop) {
      if (IsLegal(situation.legal, RingAction::CALL)) {
        action = RingAction::CALL;
      } else if (IsLegal(situation.legal, RingAction::RAISE)) {
        action = RingAction::RAISE;
      }
    }
  }
  // Comes last because the roll above has to see the fold before it is turned into a check.
  return CheckOverFold(action, situation.legal);
}

// Any round outside the table, negative ones included, gets full confidence. For IQ 60 a
// confidence dare succeeds 30 times in 100 pre-flop and 60 on the river.
float BoardConfidence(int round) {
  constexpr std::array kByRound = {0.5F, 0.6F, 0.7F};
  return round >= 0 && round < static_cast<int>(kByRound.size()) ? kByRound[static_cast<size_t>(round)] : 1.0F;
}

// Since speed is in the weight and again in the whole, speed 2 makes the action part four times as
// long but the random part only twice.
float BoardThinkSeconds(RingAction last, RingAction chosen, int round, bool speedUp, float speed,
                        engine::Random& random) {
  // CHECK, CALL, RAISE, ALL_IN, FOLD, BET.
  ThinkTable table = {
      {1.0F, 1.5F, 3.0F, 3.0F, 2.0F, 1.0F},
      {{{1.0F, 1.5F, false}, {1, 1, false}, {2, 2, false}, {2, 3, true}, {2, 2, false}, {2, 2, false}}},
      0.5F * speed,
  };
  // Pre-flop, flop, turn, river; any other round as the flop.
  constexpr std::array kRoundFactor = {-0.2F, 0.1F, 0.2F, 0.6F};
  const float k =
      round >= 0 && round < static_cast<int>(kRoundFactor.size()) ? kRoundFactor[static_cast<size_t>(round)] : 0.1F;
  return ThinkSeconds(table, last, chosen, k, speed, speedUp, random);
}

namespace {

// The choices only refer to their elements, which last until the end of the call expression that
// lists them, so a Reaction should not be stored.
struct Reaction {
  int chance;
  std::initializer_list<EmoticonType> choices;
};

// The roll comes before the test for choices, so an empty reaction still uses one draw. At chance
// 30 with three choices each emoticon comes up 10 times in 100.
EmoticonType Draw(const Reaction& reaction, engine::Random& random) {
  if (random.Range(0, 100) >= reaction.chance || reaction.choices.size() == 0) return EmoticonType::NONE;
  return *(reaction.choices.begin() + random.Range(0, static_cast<int>(reaction.choices.size())));
}

}  // namespace

// An all-in or a fold by the user gets a fixed answer without a roll.
EmoticonType GetEmoTypePostActionComForPlayer(RingAction action, engine::Random& random) {
  using E = EmoticonType;
  switch (action) {
    case RingAction::ALL_IN: return E::COM_ON_USER_ALL_IN;
    case RingAction::FOLD: return E::COM_ON_USER_FOLD;
    case RingAction::CHECK: return Draw({30, {E::DISGUST, E::JOY, E::INTEREST}}, random);
    case RingAction::CALL: return Draw({30, {E::DISGUST, E::FEAR}}, random);
    case RingAction::RAISE: return Draw({50, {E::FEAR, E::SURPRISE, E::DISGUST}}, random);
    case RingAction::BET: return Draw({50, {E::FEAR, E::SURPRISE, E::DISGUST, E::INTEREST}}, random);
    default: return Draw({0, {}}, random);
  }
}

EmoticonType GetEmoTypePostActionComForOtherCom(RingAction action, bool mustPlay, engine::Random& random) {
  using E = EmoticonType;
  // Raising the chance to 100 makes every roll of 0 to 99 pass, yet the roll is still drawn. An
  // action without choices stays at NONE.
  const auto chance = [mustPlay](int usual) { return mustPlay ? 100 : usual; };
  switch (action) {
    case RingAction::CHECK: return Draw({chance(30), {E::JOY, E::DISGUST}}, random);
    case RingAction::CALL: return Draw({chance(30), {E::FEAR, E::SURPRISE}}, random);
    case RingAction::RAISE: return Draw({chance(60), {E::FEAR, E::SURPRISE, E::DISGUST, E::ANGER}}, random);
    case RingAction::ALL_IN: return Draw({chance(80), {E::FEAR, E::SURPRISE, E::DISGUST}}, random);
    case RingAction::FOLD: return Draw({chance(50), {E::JOY, E::DISGUST, E::SURPRISE}}, random);
    case RingAction::BET: return Draw({chance(50), {E::FEAR, E::SURPRISE, E::DISGUST, E::ANGER}}, random);
    default: return Draw({chance(0), {}}, random);
  }
}

}  // namespace ComputerPlayer

}  // namespace baize
