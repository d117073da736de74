#include "games/ring/texas_holdem/texas_holdem_ai.h"

#include <algorithm>
#include <array>

#include "cards/hand_strength.h"
#include "games/ring/computer_player.h"

namespace baize::TexasHoldemAI {

namespace {

using T = Stud5AiCharacterType;
using ComputerPlayer::ComputerRule;

constexpr int kNoValues = -1;

bool Has(std::span<const Stud5Action> legal, Stud5Action action) {
  return std::find(legal.begin(), legal.end(), action) != legal.end();
}

bool Adjusted(int aiLevel) { return aiLevel > 0; }

Stud5AiCharacter FromList(std::span<const T> list, int aiLevel, engine::Random& random) {
  Stud5AiCharacter character;
  character.Type = ComputerPlayer::Pick(list, random);
  character.IQ = CalculateIq(character.Type, aiLevel, random);
  return character;
}

// The hole cards followed by the first `boardCards` of the board, valued without kickers: the
// rules compare the values of the five-card scale.
int ValueOf(const CardHand& hole, std::span<const int> board, int boardCards) {
  std::array<int, 7> ids{};
  size_t count = 0;
  for (const Card& card : hole.listCard) {
    if (count == 2) break;
    ids[count++] = card.ID();
  }
  const size_t seen = std::min(static_cast<size_t>(std::max(boardCards, 0)), board.size());
  for (size_t i = 0; i < seen; ++i) ids[count++] = board[i];
  return cards::StrengthScaleValue(cards::StrengthOf(std::span<const int>(ids.data(), count)));
}

}  // namespace

int RollAiLevel(TexasHoldemAiLevel level, engine::Random& random) {
  const int l = static_cast<int>(level);
  return l <= 0 ? 0 : random.Range(0, 2 * l);
}

int CalculateIq(Stud5AiCharacterType type, int aiLevel, engine::Random& random) {
  const int iq = ComputerPlayer::BoardIq(type, random);
  return Adjusted(aiLevel) ? iq + 2 * aiLevel - 10 : iq;
}

Stud5AiCharacter GetRandomCharacter(int aiLevel, engine::Random& random) {
  constexpr int kLastPoolLevel = 8;
  constexpr int kLastForcedTrashLevel = 3;
  constexpr int kGodPerLevel = 3;
  constexpr int kTrashPerLevel = 4;
  constexpr int kLevels = 10;
  Stud5AiCharacter character;  // an extreme hacker until a pick replaces it
  if (!Adjusted(aiLevel)) {
    character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardPool(), random);
  } else {
    // Each later pick replaces the kind, and both chances are rolled at every level, so the
    // lowest levels always end in the trash tier and the highest keeps its extreme hacker.
    if (aiLevel >= 3 && aiLevel <= kLastPoolLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardPool(), random);
    }
    if (random.Range(0, 100) < kGodPerLevel * aiLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardGodTier(), random);
    }
    if (random.Range(0, 100) < kTrashPerLevel * (kLevels - aiLevel)) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardTrashTier(), random);
    }
    if (aiLevel <= kLastForcedTrashLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardTrashTier(), random);
    }
  }
  character.IQ = CalculateIq(character.Type, aiLevel, random);
  return character;
}

std::vector<Stud5AiCharacter> GetRandomCharacter(int playerCount, int aiLevel, engine::Random& random) {
  constexpr int kTierShiftLevel = 6;  // from here up the god tier, below it the trash tier
  ComputerPlayer::LineUp lineUp;
  lineUp.maxSeats = 7;
  lineUp.tierPairsAtSeven = 2;
  if (Adjusted(aiLevel)) {
    if (aiLevel < kTierShiftLevel) lineUp.godChance = 0;
    if (aiLevel >= kTierShiftLevel) lineUp.trashChance = 0;
  }
  return ComputerPlayer::DrawLineUp(
      playerCount, lineUp,
      [aiLevel, &random](ComputerPlayer::Tier tier) {
        switch (tier) {
          case ComputerPlayer::Tier::God: return FromList(ComputerPlayer::BoardGodTier(), aiLevel, random);
          case ComputerPlayer::Tier::Trash: return FromList(ComputerPlayer::BoardTrashTier(), aiLevel, random);
          case ComputerPlayer::Tier::Pool: break;
        }
        return GetRandomCharacter(aiLevel, random);
      },
      random);
}

int BoardCardsSeen(Stud5AiCharacterType type, TexasHoldemRound round) {
  // Pre-flop, flop, turn, river (and after).
  constexpr std::array kAll = {5, 5, 5, 5};
  constexpr std::array kSmart = {3, 4, 5, 5};   // a card ahead of the table
  constexpr std::array kNormal = {0, 3, 4, 5};  // what the table shows
  const auto at = static_cast<size_t>(std::clamp(static_cast<int>(round), 0, 3));
  switch (type) {
    case T::ExtremeHacker:
    case T::Hacker:
    case T::Stupid: return kAll[at];
    case T::Smart: return kSmart[at];
    case T::Normal:
    case T::NormalSeeOnlyFaceUp: return kNormal[at];
    default: return kNoValues;
  }
}

Stud5Action CalculateAction(const TexasHoldemAiView& view, engine::Random& random) {
  const bool canCheck = Has(view.legal, Stud5Action::CHECK);
  const int round = static_cast<int>(view.round);
  if (round < 0 || round > static_cast<int>(TexasHoldemRound::END)) {
    return canCheck ? Stud5Action::CHECK : Stud5Action::FOLD;
  }
  const Stud5AiCharacter character = view.com.comCharacterInfo.value_or(Stud5AiCharacter{T::None, 0});
  Stud5Action action = Stud5Action::FOLD;
  if (const ComputerRule* rule = ComputerPlayer::BoardRowOf(character.Type, round)) {
    ComputerPlayer::Situation situation;
    const int seen = BoardCardsSeen(character.Type, view.round);
    if (seen != kNoValues) {
      situation.opponentValue = ValueOf(view.opponent.hand, view.board, seen);
      situation.ownValue = ValueOf(view.com.hand, view.board, seen);
    }
    situation.legal = view.legal;
    situation.confidence = ComputerPlayer::BoardConfidence(round);
    situation.iq = character.IQ;
    situation.strongHandOpensGate = true;
    action = ComputerPlayer::Decide(*rule, situation, random);
  }
  // Seven pre-flop folds in ten play on.
  if (action == Stud5Action::FOLD && view.round == TexasHoldemRound::PRE_FLOP) {
    constexpr int kFoldStandsAbove = 6;
    if (random.Range(0, 10) <= kFoldStandsAbove) {
      if (Has(view.legal, Stud5Action::CALL)) {
        action = Stud5Action::CALL;
      } else if (Has(view.legal, Stud5Action::RAISE)) {
        action = Stud5Action::RAISE;
      }
    }
  }
  return action == Stud5Action::FOLD && canCheck ? Stud5Action::CHECK : action;
}

Money CalculateActionMoney(const Stud5Player& com, Stud5Action action, const Money& level, const Money& previousLevel,
                           const Money& stake, engine::Random& random) {
  const float iq = static_cast<float>(com.comCharacterInfo ? com.comCharacterInfo->IQ : 0);
  switch (action) {
    case Stud5Action::CHECK:
    case Stud5Action::FOLD: return 0;
    case Stud5Action::CALL: return level;
    case Stud5Action::RAISE: return ComputerPlayer::RaiseMoney(com.moneyLeft, level, previousLevel, iq / 100);
    case Stud5Action::ALL_IN: return com.moneyLeft;
    case Stud5Action::BET: return ComputerPlayer::BetMoney(com.moneyLeft, stake, iq / 200);
    default: return random.Range(1, 40);
  }
}

float CalculateTimeComThink(Stud5Action lastAction, Stud5Action action, TexasHoldemRound round, bool isSpeedUp,
                            float speed, engine::Random& random) {
  return ComputerPlayer::BoardThinkSeconds(lastAction, action, static_cast<int>(round), isSpeedUp, speed, random);
}

TexasHoldemAiMove ChooseMove(const TexasHoldemAiView& view, engine::Random& random) {
  TexasHoldemAiMove move;
  move.action = CalculateAction(view, random);
  move.amount = CalculateActionMoney(view.com, move.action, view.level, view.previousLevel, view.stake, random);
  // A bold IQ can size a raise past the seat's chips; it is then all it has.
  if (move.action == Stud5Action::BET || move.action == Stud5Action::RAISE) {
    move.amount = std::min(move.amount, view.maximum);
  }
  move.thinkSeconds =
      CalculateTimeComThink(view.roundAction, move.action, view.round, view.userFolded, view.speed, random);
  return move;
}

}  // namespace baize::TexasHoldemAI
