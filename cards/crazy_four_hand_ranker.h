// CrazyFourPokerHandRanker: the four-card scale of Crazy Four Poker, where each hand plays its best
// four of five. Four of a kind ranks above a straight flush and three of a kind above a flush. A
// value is its category's base plus one rank number (the ace 14), so four aces are the top, 714.
// The ace plays low only in A-2-3-4, the lowest straight (304) and straight flush (604): of
// A-2-3-4-5 the 2-3-4-5 plays. Equal values are settled by the hand comparer
// (CompareCrazyFourPokerRank), whose order the strength below keeps without allocating.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"

namespace baize {

namespace CrazyFourPokerHandRank {
inline constexpr int FOUR_OF_KIND = 700;
inline constexpr int STRAIGHT_FLUSH_RANK = 600;
inline constexpr int THREE_OF_KIND_RANK = 500;
inline constexpr int FLUSH_RANK = 400;
inline constexpr int STRAIGHT_RANK = 300;
inline constexpr int TWO_PAIR_RANK = 200;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int HIGH_CARD_RANK = 0;
}  // namespace CrazyFourPokerHandRank

namespace cards {

// The four-card value of four cards of one deck.
int FourCardValueOf(std::span<const int, 4> ids);

// The full strength of four cards: the value in the high bits, below it the rank numbers the
// comparer reads when values tie, highest first, four bits each (all four cards of a high card,
// flush, three of a kind, straight flush or four of a kind; the two beside a pair; the lower pair
// of two pair; the three below a straight's top). Higher wins and equal draws, as the comparer says.
inline constexpr int kFourCardValueShift = 16;
int FourCardStrengthOf(std::span<const int, 4> ids);
constexpr int FourCardStrengthValue(int strength) { return strength >> kFourCardValueShift; }
constexpr CardHandCompareResult CompareFourCardStrengths(int first, int second) {
  if (first == second) return CardHandCompareResult::Draw;
  return first > second ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

// The best four of five, tried in the order that leaves out the fifth card, then the first,
// fourth, third and second; of equal ones the earlier stays, so the lit cards are always the same.
struct BestFour {
  std::array<int, 4> ids = {};
  int strength = 0;
};
BestFour BestFourOfFive(std::span<const int, 5> ids);

}  // namespace cards

namespace CrazyFourPokerHandRanker {

// Sets the value of four cards and returns the hand; its cards keep their order.
CardHand& CalculateHandRank4Card(CardHand& originHand);
// The best four of five ids, scored.
CardHand CalculateHand5Card(std::span<const int> ids);
// The best of scored four-card hands (not empty); of equal ones the first.
CardHand& GetHigherHandFromListHand(std::span<CardHand> hands);

}  // namespace CrazyFourPokerHandRanker

}  // namespace baize
