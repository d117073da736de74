#include "games/ring/stud5/stud5_ai.h"

#include <algorithm>
#include <array>

#include "cards/hand_strength.h"
#include "games/ring/computer_player.h"

namespace baize::Stud5AI {

namespace {

using T = RingComputerType;
using ComputerPlayer::ComputerRule;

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

// Round weight of both sizes: a half in rounds 0 to 2, whole in the last.
float RoundWeight(int round) {
  const float w = static_cast<float>(round) / static_cast<float>(LAST_ROUND_INDEX);
  return w >= 1 ? w : 0.5F;
}

}  // namespace

int ValueOf(const CardHand& hand, int first, int last) {
  std::array<int, 5> ids{};
  size_t count = 0;
  for (int i = first; i <= last && i < static_cast<int>(hand.listCard.size()) && count < ids.size(); ++i) {
    ids[count++] = hand.listCard[static_cast<size_t>(i)].ID();
  }
  return cards::StrengthScaleValue(cards::StrengthOf(std::span<const int>(ids.data(), count)));
}

std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, engine::Random& random) {
  constexpr ComputerPlayer::LineUp kLineUp{.maxSeats = 5, .godChance = kTierChance, .trashChance = kTierChance};
  return ComputerPlayer::DrawPoolLineUp(playerCount, kLineUp, kCast, random);
}

int HandView(RingComputerType type, const CardHand& hand, int round) {
  switch (type) {
    case T::ExtremeHacker:
    case T::Hacker:
    case T::Stupid: return ValueOf(hand, 0, 4);
    case T::Smart: return ValueOf(hand, 0, std::min(round + 2, 4));  // the next card too
    case T::Normal: return ValueOf(hand, 0, round + 1);
    case T::NormalSeeOnlyFaceUp:
    case T::RecklessOnlyCurrentRound: return ValueOf(hand, 1, round + 1);
    default: return 0;
  }
}

RingAction CalculateAction(const RingPlayer& opponent, const RingPlayer& com, std::span<const RingAction> legal,
                           int round, Stud5Variants variant, engine::Random& random) {
  const RingComputerCharacter character = com.comCharacterInfo.value_or(RingComputerCharacter{T::None, 0});
  RingAction action = RingAction::FOLD;
  if (const ComputerRule* rule = ComputerPlayer::RowOf(character.Type)) {
    ComputerPlayer::Situation situation;
    situation.opponentValue = HandView(character.Type, opponent.hand, round);
    situation.ownValue = HandView(character.Type, com.hand, round);
    situation.legal = legal;
    situation.confidence = kConfidence;
    situation.iq = character.IQ;
    situation.strongHandOpensGate = variant != Stud5Variants::ONE_DOWN_FOUR_UP;
    action = ComputerPlayer::Decide(*rule, situation, random);
  }
  return action == RingAction::FOLD && ComputerPlayer::IsLegal(legal, RingAction::CHECK) ? RingAction::CHECK : action;
}

Money CalculateActionMoney(const RingPlayer& com, RingAction action, const Money& roundCurrentRaise,
                           const Money& roundLastRaise, const Money& stake, int round) {
  return ComputerPlayer::SizeAction(com, action, roundCurrentRaise, roundLastRaise, stake, RoundWeight(round))
      .value_or(Money(0));
}

float CalculateTimeComThink(RingAction lastAction, RingAction action, int round, bool isSpeedUp,
                            engine::Random& random) {
  // CHECK, CALL, RAISE, ALL_IN, FOLD, BET.
  static const ComputerPlayer::ThinkTable table = {
      {0.5F, 1.5F, 2.0F, 3.0F, 1.5F, 1.0F},
      {{{0.5F, 1.05F, false}, {1, 1, false}, {2, 2, false}, {2, 3, true}, {2, 2, false}, {1.5F, 2.5F, false}}},
      0.6F,
  };
  const float q = 0.49F * std::max(static_cast<float>(round) / static_cast<float>(2 * LAST_ROUND_INDEX), 0.1F);
  return ComputerPlayer::ThinkSeconds(table, lastAction, action, q, 1, isSpeedUp, random);
}

}  // namespace baize::Stud5AI
