/*
 * Turns hands into prize classes, and prizes into sums and messages, without keeping any state:
 * the pot is read through CurrentValue and changed through ReduceBy, both supplied by the concrete
 * panel. A share of the pot is worked out anew at each call, so the sum and its message agree only
 * if both are taken before the pot is reduced.
 */
#include "tablekit/jackpot_panel.h"

#include <algorithm>

#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

JackpotPrize PokerPrize(PokerJackpotType type) {
  switch (type) {
    case PokerJackpotType::Flush: return {.fixed = 100, .hand = "Flush"};
    case PokerJackpotType::FullHouse: return {.fixed = 200, .hand = "Full House"};
    case PokerJackpotType::FourOfKind: return {.fixed = 3000, .hand = "Four of a kind"};
    case PokerJackpotType::StraightFlush: return {.potPercent = 10, .hand = "Straight Flush"};
    case PokerJackpotType::RoyalFlush:
    case PokerJackpotType::SuperRoyal: return {.potPercent = 100, .hand = "Royal Flush"};
    case PokerJackpotType::None: break;
  }
  // The empty prize has a fixed sum of 0 and a null hand, so it pays 0 and its message is empty.
  return {};
}

// The two pairs of aces name the sums they pay: no table deals them, and a message that promised
// more than it paid would be a plain fault.
JackpotPrize BlackjackPrize(BlackjackJackPot type) {
  switch (type) {
    case BlackjackJackPot::TWO_UNSUITED_A: return {.fixed = 25, .hand = "Two Unsuited Aces"};
    case BlackjackJackPot::TWO_SUITED_A: return {.fixed = 50, .hand = "Two Suited Aces"};
    case BlackjackJackPot::THREE_A_DIFF_SUIT: return {.fixed = 500, .hand = "Three Different Suit Aces"};
    case BlackjackJackPot::FOUR_A_DIFF_SUIT: return {.fixed = 3000, .hand = "Four Different Suit Aces"};
    case BlackjackJackPot::THREE_A_SAME_SUIT: return {.fixed = 5000, .hand = "Three Suited Aces"};
    case BlackjackJackPot::FOUR_RED_BLACK_A: return {.potPercent = 100, .hand = "Four Red/Black Aces"};
    case BlackjackJackPot::NONE: break;
  }
  return {};
}

PokerJackpotType HandTypeToPokerJackpotType(PokerHandType hand) {
  switch (hand) {
    case PokerHandType::RoyalFlush: return PokerJackpotType::RoyalFlush;
    case PokerHandType::StraightFlush: return PokerJackpotType::StraightFlush;
    case PokerHandType::FourOfKind: return PokerJackpotType::FourOfKind;
    case PokerHandType::FullHouse: return PokerJackpotType::FullHouse;
    case PokerHandType::Flush: return PokerJackpotType::Flush;
    case PokerHandType::SuperRoyal: return PokerJackpotType::SuperRoyal;
    default: return PokerJackpotType::None;
  }
}

void JackpotPanel::BetJackpot() {
  Utility::MoveChips(ChipFlow::Fee, GameSetting::JackpotBetMoney);
  // ReduceBy subtracts, so the negated fee raises the pot: a fee of 2 turns 5000 into 5002.
  ReduceBy(-GameSetting::JackpotBetMoney);
}

int64_t JackpotPanel::WinMoney(const JackpotPrize& prize) const {
  if (prize.potPercent == 0) return prize.fixed;
  const int64_t pot = std::max<int64_t>(CurrentValue(), 0);
  // Splitting the pot into hundreds and a remainder keeps a very large pot from overflowing in the
  // multiplication, and still gives the share rounded down. Ten percent of 12345 is 123 * 10 + 45
  // * 10 / 100 = 1230 + 4 = 1234.
  return prize.potPercent == 100 ? pot : pot / 100 * prize.potPercent + pot % 100 * prize.potPercent / 100;
}

std::string JackpotPanel::Description(const JackpotPrize& prize) const {
  // The test must come first, because building a std::string from a null pointer is undefined.
  if (prize.hand == nullptr) return {};
  return "You have " + std::string(prize.hand) + " and won " + std::to_string(WinMoney(prize)) + " chip from jackpot!";
}

}  // namespace baize
