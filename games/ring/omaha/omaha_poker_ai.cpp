#include "games/ring/omaha/omaha_poker_ai.h"

#include <algorithm>
#include <array>

#include "games/ring/computer_player.h"

namespace baize::OmahaPokerAI {

namespace {

constexpr int kFlop = 1;

// A qualifying low beats none and any higher one.
bool LowBeats(int mine, int theirs) { return mine >= 0 && (theirs < 0 || mine < theirs); }

int Iq(const OmahaAiView& view) { return view.turn.com.comCharacterInfo ? view.turn.com.comCharacterInfo->IQ : 0; }

// IQ x factor / divisor in single precision as Money, each value converted once: the conversion
// prints the float, and a decision asks for one.
enum class Share { EarlyRaise, LateRaise, Bet };
Money ShareOf(Share kind, int iq) {
  constexpr int kCached = 128;
  const auto exact = [](Share k, int i) {
    const float q = static_cast<float>(i);
    switch (k) {
      case Share::EarlyRaise: return Money::FromFloat(0.4F * q / 100);
      case Share::LateRaise: return Money::FromFloat(1.0F * q / 100);
      case Share::Bet: return Money::FromFloat(q / 200);
    }
    return Money();
  };
  if (iq < 0 || iq >= kCached) return exact(kind, iq);
  static const auto table = [&] {
    std::array<std::array<Money, kCached>, 3> t{};
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < kCached; ++i)
        t[static_cast<size_t>(k)][static_cast<size_t>(i)] = exact(static_cast<Share>(k), i);
    }
    return t;
  }();
  return table[static_cast<size_t>(kind)][static_cast<size_t>(iq)];
}

Money CalculateBetMoney(const OmahaAiView& view) {
  const Money& chips = view.turn.com.moneyLeft;
  const Money counted = view.potLimit ? std::min(chips, view.turn.stake + view.potMoney + view.roundBets) : chips;
  return view.turn.stake + (counted - view.turn.stake) * ShareOf(Share::Bet, Iq(view));
}

Money CalculateRaiseMoney(const OmahaAiView& view) {
  const Money twiceLevel = view.turn.level + view.turn.level;
  Money base = view.turn.com.moneyLeft;
  if (view.potLimit) {
    const Money cap = view.potMoney + twiceLevel;
    if (cap <= base) base = cap;
  }
  Money amount = base * ShareOf(view.turn.round <= kFlop ? Share::EarlyRaise : Share::LateRaise, Iq(view));
  amount = std::max(amount, twiceLevel);
  return std::min(amount, base);
}

Money CalculateAllInMoney(const OmahaAiView& view) {
  return view.potLimit ? view.potMoney + view.roundBets : view.turn.com.moneyLeft;
}

}  // namespace

// Seven seats at most, one tier pair at seven: the line-up's defaults.
std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, engine::Random& random) {
  return ComputerPlayer::DrawPoolLineUp(playerCount, {}, ComputerPlayer::BoardCast(), random);
}

RingAction CalculateAction(const OmahaAiView& view, engine::Random& random) {
  ComputerPlayer::Situation situation;
  situation.ownValue = view.ownHigh;
  situation.opponentValue = view.opponentHigh;
  situation.ownLowBeats = view.highLow && LowBeats(view.ownLow, view.opponentLow);
  situation.opponentLowBeats = view.highLow && LowBeats(view.opponentLow, view.ownLow);
  situation.legal = view.turn.legal;
  // The roll that lets a fold play on is drawn at every fold, in any round.
  return ComputerPlayer::DecideOnBoard(ComputerPlayer::CharacterOfSeat(view.turn.com), view.turn.round, situation, true,
                                       random);
}

Money CalculateActionMoney(const OmahaAiView& view, RingAction action, engine::Random& random) {
  switch (action) {
    case RingAction::CHECK:
    case RingAction::FOLD: return 0;
    case RingAction::CALL: return view.turn.level;
    case RingAction::RAISE: return CalculateRaiseMoney(view);
    case RingAction::ALL_IN: return CalculateAllInMoney(view);
    case RingAction::BET: return CalculateBetMoney(view);
    default: return random.Range(1, 40);
  }
}

RingComputerMove ChooseMove(const OmahaAiView& view, engine::Random& random) {
  const RingAction action = CalculateAction(view, random);
  // A braced list draws in its order: the amount, then the think time.
  return {action, CalculateActionMoney(view, action, random),
          ComputerPlayer::BoardThinkSeconds(view.turn.roundAction, action, view.turn.round, view.turn.userFolded,
                                            view.turn.speed, random)};
}

}  // namespace baize::OmahaPokerAI
