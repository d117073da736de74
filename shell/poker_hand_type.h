// PokerHandType: the categories of poker hands, as pay tables, jackpots and texts name them.
// The values are stored and compared, so they never change.
#pragma once

namespace baize {

enum class PokerHandType : int {
  RoyalFlush = 0,
  StraightFlush = 1,
  FourOfKind = 2,
  FullHouse = 3,
  Flush = 4,
  Straight = 5,
  ThreeOfKind = 6,
  TwoPair = 7,
  OnePair = 8,
  Highcard = 9,
  None = 10,
  FlushDiamond = 11,
  FlushSpade = 12,
  FlushClub = 13,
  FlushHeart = 14,
  FiveAce = 15,
  SuperRoyal = 16,
};

}  // namespace baize
