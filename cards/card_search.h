// CardUtils searches over lists of card ids: membership, selections, pairs, runs and gaps,
// flushes, highest cards, removals, and the searches of the higher-hand offer. A rank is a rank
// number with the ace 14 unless said otherwise. Each leaves its list alone and returns a new one,
// unless it says it changes the list.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "shell/poker_hand_type.h"

namespace baize::CardUtils {

using Ids = std::vector<int>;
using Runs = std::vector<Ids>;
// Ordered as they were found: the offer shows them in that order.
using HigherHandCards = std::vector<std::pair<PokerHandType, Ids>>;
}  // namespace baize::CardUtils

namespace baize {
using HigherHands = CardUtils::HigherHandCards;
}

namespace baize::CardUtils {

bool ContainsCardRank(int rank, std::span<const int> listCard);
bool HasCardRank(int rank, std::span<const int> listCard);
bool HasAce(std::span<const int> listCard);
bool HasFaceCard(std::span<const int> listCard);  // jack, queen or king
bool HasCardRankInRange(int rankLow, int rankHigh, std::span<const int> listCard);
bool IsSameSuit(CardSuit suit, std::span<const int> listCard);
bool IsSameSuit(std::span<const int> listCard);  // not empty

Ids GetListCardHaveRank(std::span<const int> listCard, int rank);
Ids GetListCardHaveSuit(std::span<const int> listCard, CardSuit suit);
inline Ids GetListHigherSuit(std::span<const int> listCard, CardSuit suit) {
  return GetListCardHaveSuit(listCard, suit);
}
int GetHighestCardRank(std::span<const int> listCardID, bool aceHigh);  // 0 when empty
int GetMaxRank(std::span<const int> listCard);                          // 0 when empty
int GetLowestCardRank(std::span<const int> listCardID);                 // 99 when empty
int GetMinRank(std::span<const int> listCard);                          // 1999 when empty
// listCard less one occurrence of each id of the first list.
Ids GetListCardNotInListHighest(std::span<const int> listHighestCard, std::span<const int> listCard);

// For each rank held exactly twice, its two ids; ranks in the order of their first card.
Runs FindListPair(std::span<const int> listCardOrigin, bool willSort);
bool HasPair(std::span<const int> listCardOrigin);        // some rank at least twice
bool HasPairOf(std::span<const int> listCard, int rank);  // exactly twice
// Rank to count, in the order of each rank's first card.
std::vector<std::pair<int, int>> FindCountRank(std::span<const int> listCard);
int CountThreeOfKind(std::span<const int> listCard);  // ranks held exactly three times
int CountThreeOfKind(std::span<const std::pair<int, int>> rankCounts);

// Ranks missing inside the cards' span: the smaller of the ace-high and the ace-low counts. With
// willSort the list itself is sorted first, the ace high.
int FindStraightGap(std::vector<int>& listCardOrigin, bool willSort);
// Any order: no gap, the ace high or low, and no repeated rank.
bool CheckIsStraight(std::span<const int> listCard);
// The id below the first one-rank gap, or 5 when there is none (the joker's place in pai gow).
int FindGapItem(std::span<const int> listCardOrigin);
// Runs of two or more consecutive ranks, one card a rank, in the order they ended.
Runs FindListStraight(std::span<const int> listCard, bool isAceHigh, bool requireSameSuit);
// The ace-low runs (when there is an ace), then the ace-high runs.
Runs FindListStraight(std::span<const int> listCard, bool requireSameSuit);
// The longest run; of equal length the one with the higher top card (the ace 14) replaces.
Ids FindListHighestStraight(std::span<const int> listCard, bool requireSameSuit);

// The largest one-suit group; of equal size the one with the higher top card replaces.
Ids FindListHighestFlush(std::span<const int> listCard);
Ids FindFirstNCardHighestByRank(std::span<const int> listCardOrigin, int n);  // lowest first
// The n cards that matter most for the hand's poker class, then the highest others.
Ids FindFirstNCardHighest(std::span<const int> listCardOrigin, int n);

// The higher-hand offer: which cards left would lift the hand above a straight.
bool CanHaveHigherRankThanStraight(std::span<const int> listCardID);
bool CanHaveHigherFlush(std::span<const int> listCardID);
bool CanHaveHigherFullHouse(std::span<const int> listCardID);
bool CanHaveHigherFourOfKind(std::span<const int> listCardID);
bool CanHaveHigherRankThanStraightReverse(std::span<const int> listCardID, PokerHandType& type);
// None unless a flush can be made; else per suit of four or more, the cards left of that suit.
std::optional<HigherHandCards> GetListHigherFlush(std::span<const int> listCardID, std::span<const int> listCardLeft);
// None when the only repeated rank is a pair; else per repeated rank, the cards left of it.
std::optional<std::vector<std::pair<int, Ids>>> GetListHigherFullHouse(std::span<const int> listCardID,
                                                                       std::span<const int> listCardLeft);
Ids GetListHigherFourOfKind(std::span<const int> listCardID, std::span<const int> listCardLeft);
Ids GetListHigherStraight(std::span<const int> listHighestStraight, std::span<const int> listCardLeft);
Ids GetListHigherStraightFlush(std::span<const int> listCardID, std::span<const int> listCardLeft,
                               std::span<const int> listHighestStraight);

}  // namespace baize::CardUtils
