// CardHandRanker: the five-card poker scale. A hand of one to five cards scores as one int, its
// category's base plus one rank number (CardHandRank); six or seven cards score as their best
// five. Short hands count as padded with placeholders, which make no pair, straight or flush.
// The value-only forms allocate nothing; the CardHand forms also say which five cards were used.
#pragma once

#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "cards/rank_masks.h"
#include "shell/poker_hand_type.h"

namespace baize {

namespace cards {

// The value of the best five cards of the masks (all of them, for five or fewer).
int ScoreFiveCardScale(const RankMasks& masks);

}  // namespace cards

namespace CardHandRanker {

// The value of one to seven ids; eight or more give 0. Allocates nothing.
int BestValue(std::span<const int> ids);

// Scores a hand of one to five cards into its HandRank and returns it; its cards keep their order.
CardHand& CalculateHandRank(CardHand& originHand);
// The best hand of one to seven ids: for six or seven, the five that were used. Of equal subsets
// the earliest in lexicographic order of positions stays, and a tie read card by card leaves its
// cards sorted ascending by rank number. Eight or more ids come back unscored with value 0.
CardHand CalculateHandRankFromListCardID(std::span<const int> listCardID);
// The best of scored hands: a higher value replaces the best, an equal one only when it wins the
// comparison, so the earliest of equal hands stays. An empty list gives an empty hand.
CardHand FindHighestHandRankInListHandRank(std::vector<CardHand>& listHandRank);

PokerHandType FindHandTypeFromHand(const CardHand& hand);

// The cards that make the hand, to be lit: the highest card, the pair, both pairs, the three or
// the four of a kind; for any other category every card. Reads the positions of the scored five.
std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank);
std::vector<int> GetHighestCards(std::span<const int> handCards, const CardHand& rank);

// In place, ascending: by rank index (ace first), or by rank number with the ace last when aceHigh.
void SortHandRank(CardHand& hand, bool aceHigh);
// In place, ascending by rank number, the ace 14 (aceHigh) or 1.
void SortHandRank(std::vector<int>& listCard, bool aceHigh);
// In place, descending by rank number, the ace 14.
void SortHandRankBackward(std::vector<int>& listCard);

}  // namespace CardHandRanker

}  // namespace baize
