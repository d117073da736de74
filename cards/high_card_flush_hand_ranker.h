// HighCardFlushHandRanker: a hand judged by its longest run of one suit rather than by poker
// category (the hand with more cards of one suit wins, equal lengths card by card), and the
// longest straight flush inside it. The id forms serve the house ways and the higher-hand offer,
// where a multi-deck shoe repeats ranks.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"

namespace baize {

namespace cards {

// The longest of the groups, the first kept; a later group of the same length replaces it only
// when replaces(later, kept).
template <typename Group, size_t N, typename Replaces>
Group LongestGroup(const std::array<Group, N>& groups, Replaces&& replaces) {
  const Group* best = &groups[0];
  for (size_t i = 1; i < N; ++i) {
    if (groups[i].size() > best->size() || (groups[i].size() == best->size() && replaces(groups[i], *best))) {
      best = &groups[i];
    }
  }
  return *best;
}

}  // namespace cards

class HighCardFlushCardHand {
 public:
  static constexpr size_t HAND_LIMIT = 7;

  HighCardFlushCardHand() = default;
  explicit HighCardFlushCardHand(const std::vector<Card>& cards);   // the first seven
  explicit HighCardFlushCardHand(const std::vector<int>& cardsID);  // the first seven
  // New records of copy's cards startIndex .. cardCount - 1, as a hand copy takes them, with
  // copy's value: a poker hand can be judged by its flush too.
  HighCardFlushCardHand(const CardHand& copy, int cardCount, int startIndex = 0);

  const std::vector<Card>& HighestFlush() const { return highestFlush; }
  const Card& GetCardAtIndex(int index) const { return listCard.at(static_cast<size_t>(index)); }
  bool HaveCard(int cardID) const;

  std::vector<Card> highestFlush;
  std::vector<Card> listCard;
  int handRank = 0;  // left at 0: the flush itself is the hand
  int handRankLow = 0;
};

namespace HighCardFlushHandRanker {

// A new record over the same cards whose flush is the longest suit group; equal groups are
// compared card by card, clubs, diamonds, hearts, spades, and a draw keeps the earlier suit.
HighCardFlushCardHand CalculateHandRank(const HighCardFlushCardHand& originHand);
// The longer flush wins; equal lengths are sorted (descending, in place) and read from the top.
CardHandCompareResult CompareHand(HighCardFlushCardHand& hand0, HighCardFlushCardHand& hand1);
// A card of the flush ranks nine or higher, the ace 14.
bool IsNineHigh(const HighCardFlushCardHand& hand);

// The longest straight flush, spades first: a later suit replaces it only when strictly longer.
std::vector<Card> CalculateStraightFlushHand(const HighCardFlushCardHand& originHand);
// The same on ids, with repeated ranks tolerated.
std::vector<int> CalculateStraightFlushHand(std::span<const int> originHand);
// The longest run of one group already sorted descending; fewer than three cards give none.
std::vector<Card> FindHighestStraight(const std::vector<Card>& cards);
std::vector<int> FindHighestStraight(std::span<const int> listOriginCard, bool isMultiDeck);
// The first longest run of a descending list, highest card first; none below two cards.
std::vector<Card> FindSubStraight(const std::vector<Card>& hand, bool isHighHand);
std::vector<int> FindSubStraight(std::span<const int> hand, bool isHighHand, bool isMultiDeck);

std::vector<Card> GetListOfSameSuit(CardSuit suit, const std::vector<Card>& cards);
std::vector<int> GetListOfSameSuit(CardSuit suit, std::span<const int> cards);
// In place, descending by rank number.
void SortHandRank(std::vector<Card>& cards);
void SortHandRank(std::vector<int>& cards);
// By rank index.
bool HasCardRank(const std::vector<Card>& cards, int rank);
bool HasCardRank(std::span<const int> cards, int rank);

}  // namespace HighCardFlushHandRanker

}  // namespace baize
