// The prize classes of the two progressive jackpots: the poker tables' and the blackjack tables'.
// The values are logged and pick chip layouts, so they never change.
#pragma once

namespace baize {

enum class PokerJackpotType : int {
  Flush = 0,
  FullHouse = 1,
  FourOfKind = 2,
  StraightFlush = 3,
  RoyalFlush = 4,
  None = 5,
  SuperRoyal = 6,
};

enum class BlackjackJackPot : int {
  TWO_UNSUITED_A = 0,
  TWO_SUITED_A = 1,
  THREE_A_DIFF_SUIT = 2,
  FOUR_A_DIFF_SUIT = 3,
  THREE_A_SAME_SUIT = 4,
  FOUR_RED_BLACK_A = 5,
  NONE = 6,
};

}  // namespace baize
