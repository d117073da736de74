// The joker of a pai gow deck (52) plays as the ace of spades, unless a straight flush, flush or
// straight that it completes scores higher. Only this family's deck holds the joker.
#pragma once

#include <span>
#include <vector>

namespace baize {

// The card the joker plays as beside these cards (the joker itself left out): A-spade unless a
// card that completes a straight flush, a flush or a straight gives a higher hand. Straight:
// the highest five-rank span (ace high, or low in A-5) that holds four of its ranks, of one suit
// for the straight flush; the joker takes the missing rank. Flush: the suit with four or more;
// its ace, or else the highest rank that no card of the list holds.
int JokerCardFor(std::span<const int> cardsWithoutJoker);

// A copy of the cards with the joker, when there is one, taken out and its card appended at the
// end; the caller's list keeps 52. jokerPlayAs, when given, gets that card (untouched without a
// joker).
std::vector<int> TransformJoker(std::span<const int> cards, int* jokerPlayAs = nullptr);

}  // namespace baize
