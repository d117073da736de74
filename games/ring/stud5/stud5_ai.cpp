#include "games/ring/stud5/stud5_ai.h"

#include <algorithm>
#include <array>

#include "games/ring/computer_player.h"

namespace baize::Stud5AI {

namespace {

using T = RingComputerType;

constexpr std::array kMainPool = {T::ExtremeHacker,
                                  T::Hacker,
                                  T::Smart,
                                  T::Normal,
                                  T::Normal,
                                  T::NormalSeeOnlyFaceUp,
                                  T::NormalSeeOnlyFaceUp,
                                  T::NormalSeeOnlyFaceUp,
                                  T::NormalSeeOnlyFaceUp,
                                  T::Reckless,
                                  T::RecklessOnlyCurrentRound,
                                  T::Stupid,
                                  T::Stupid};
constexpr std::array kGodTier = {T::ExtremeHacker, T::Hacker, T::Smart};
constexpr std::array kTrashTier = {T::NormalSeeOnlyFaceUp, T::RecklessOnlyCurrentRound, T::Stupid, T::Stupid};
constexpr int kTierChance = 20;  // per cent, for each tier

// Each kind's range, its top included: a kind beyond the table has an IQ of 0.
constexpr std::array<ComputerPlayer::IqRange, 8> kIq = {
    {{69, 96}, {50, 80}, {69, 96}, {20, 80}, {20, 80}, {10, 40}, {30, 60}, {30, 60}}};
constexpr ComputerPlayer::Cast kCast{kMainPool, kGodTier, kTrashTier, kIq};

constexpr float kConfidence = 1.1F;

// The first card is the hole card; the hackers and the stupid value all five, dealt or not.
constexpr ComputerPlayer::Sights kSights = {{
    {0, {5, 5, 5, 5}},
    {0, {5, 5, 5, 5}},
    {0, {3, 4, 5, 5}},  // smart: the next card too
    {0, {2, 3, 4, 5}},  // normal: the cards dealt
    {1, {1, 2, 3, 4}},  // the face-up ones dealt
    {0, {5, 5, 5, 5}},
    {1, {1, 2, 3, 4}},  // reckless for a round: as the face-up one
    {},                 // reckless: none
}};

// Round weight of both sizes: a half in rounds 0 to 2, whole in the last.
float RoundWeight(int round) { return round >= LAST_ROUND_INDEX ? 1.0F : 0.5F; }

}  // namespace

std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, engine::Random& random) {
  constexpr ComputerPlayer::LineUp kLineUp{.maxSeats = 5, .godChance = kTierChance, .trashChance = kTierChance};
  return ComputerPlayer::DrawPoolLineUp(playerCount, kLineUp, kCast, random);
}

int HandView(RingComputerType type, const CardHand& hand, int round) {
  return ComputerPlayer::SeenValue(hand, {}, kSights, type, round);
}

RingAction CalculateAction(const RingComputerTurn& turn, Stud5Variants variant, engine::Random& random) {
  const RingComputerCharacter character = ComputerPlayer::CharacterOfSeat(turn.com);
  const auto situation = ComputerPlayer::SeenSituation(turn.opponent, turn.com, {}, kSights, turn.round, turn.legal);
  const bool strongHandOpens = variant != Stud5Variants::ONE_DOWN_FOUR_UP;
  return ComputerPlayer::CheckOverFold(ComputerPlayer::DecideByRow(ComputerPlayer::RowOf(character.Type), character,
                                                                   kConfidence, strongHandOpens, situation, random),
                                       turn.legal);
}

Money CalculateActionMoney(const RingComputerTurn& turn, RingAction action) {
  return ComputerPlayer::SizeAction(turn.com, action, turn.level, turn.previousLevel, turn.stake,
                                    RoundWeight(turn.round))
      .value_or(Money(0));
}

float CalculateTimeComThink(const RingComputerTurn& turn, RingAction action, engine::Random& random) {
  // CHECK, CALL, RAISE, ALL_IN, FOLD, BET.
  static const ComputerPlayer::ThinkTable table = {
      {0.5F, 1.5F, 2.0F, 3.0F, 1.5F, 1.0F},
      {{{0.5F, 1.05F, false}, {1, 1, false}, {2, 2, false}, {2, 3, true}, {2, 2, false}, {1.5F, 2.5F, false}}},
      0.6F,
  };
  const float q = 0.49F * std::max(static_cast<float>(turn.round) / static_cast<float>(2 * LAST_ROUND_INDEX), 0.1F);
  return ComputerPlayer::ThinkSeconds(table, turn.roundAction, action, q, 1, turn.userFolded, random);
}

RingComputerMove ChooseMove(const RingComputerTurn& turn, Stud5Variants variant, engine::Random& random) {
  const RingAction action = CalculateAction(turn, variant, random);
  return {action, CalculateActionMoney(turn, action), CalculateTimeComThink(turn, action, random)};
}

}  // namespace baize::Stud5AI
