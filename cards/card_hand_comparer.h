// CardHandComparer: which of two scored hands is better. Values decide first; equal values are
// settled by the shape of the value: a group plus kickers (pairs, three of a kind), two groups
// plus a kicker (two pair), or the cards one by one from the top. Every showdown goes through
// here, since a value carries one rank only. Hands may differ in size (two cards against five):
// each is read from its own highest card down, and when all compared cards match, the longer
// hand wins.
#pragma once

#include <span>

#include "cards/card_hand.h"

namespace baize {

// Always from the first hand's side.
enum class CardHandCompareResult : int { Win = 0, Lose = 1, Draw = 2 };

namespace cards {

// The one tie-break: rank numbers (ace 14) of each list from its own highest down, the first
// difference deciding; all compared equal, the longer list wins.
CardHandCompareResult CompareFromTop(std::span<const int> ids0, std::span<const int> ids1);
// The whole comparison on ids and their values, on the five-card or a smaller scale. With
// royalsDraw, two hands of the 900 or the 1900 category draw whatever their cards.
CardHandCompareResult CompareScored(int value0, std::span<const int> ids0, int value1, std::span<const int> ids1,
                                    bool royalsDraw = true);
// Whether a comparison of these equal values reads the cards one by one, which leaves the
// compared hands sorted.
bool ComparesCardByCard(int value, bool royalsDraw = true);

}  // namespace cards

namespace CardHandComparer {

// The standard comparison; isThreeCard changes nothing. Equal values outside 100..399 and the
// royal categories leave both hands' cards sorted ascending by rank number, the ace last.
CardHandCompareResult ComparePokerRank(CardHand& rank0, CardHand& rank1, bool isThreeCard = false);
// The same without the rule that royal flushes always draw.
CardHandCompareResult CompareCrazyFourPokerRank(CardHand& rank0, CardHand& rank1);
// All cards from the top; sorts both hands in place first.
CardHandCompareResult CompareHighestCardSameRank(CardHand& hand0, CardHand& hand1);
// Drops the cards of one rank number from both hands, each over its own length.
void RemoveDuplicateCard(CardHand& rank0, CardHand& rank1, int cardRankNumber);

}  // namespace CardHandComparer

}  // namespace baize
