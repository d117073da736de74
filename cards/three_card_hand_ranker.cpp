#include "cards/three_card_hand_ranker.h"

#include "cards/card_hand_ranker.h"

namespace baize {

namespace cards {

int ScoreThreeCardScale(const RankMasks& m) {
  using namespace ThreeCardHandRank;
  const bool isFlush = m.SuitWithAtLeast(3) >= 0;
  const int straightTop = std::popcount(m.counts[0]) == 3 ? StraightTop(m.counts[0], 3) : 0;
  constexpr uint16_t kAceKingQueen = kAceBit | (1U << 13) | (1U << 12);
  if (isFlush && straightTop != 0) {
    return (m.counts[0] & kAceKingQueen) == kAceKingQueen ? ROYAL_FLUSH_RANK + CardRankNumber::Ace
                                                          : STRAIGHT_FLUSH_RANK + straightTop;
  }
  if (m.counts[2] != 0) return THREE_OF_KIND_RANK + TopRank(m.counts[2]);
  if (isFlush) return FLUSH_RANK + TopRank(m.counts[0]);
  if (straightTop != 0) return STRAIGHT_RANK + straightTop;
  if (m.counts[1] != 0) return ONE_PAIR_RANK + TopRank(m.counts[1]);
  return HIGH_CARD_RANK + TopRank(m.counts[0]);
}

}  // namespace cards

namespace ThreeCardPokerHandRanker {

CardHand& CalculateHandRank(CardHand& originHand) {
  cards::RankMasks masks;
  for (const Card& card : originHand.listCard) masks.Add(card.ID());
  originHand.handRank = cards::ScoreThreeCardScale(masks);
  return originHand;
}

std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank) {
  const int category = CardHandRank::Category(rank.handRank);
  // The three-card categories that light part of the hand read as their five-card namesakes.
  switch (category) {
    case ThreeCardHandRank::HIGH_CARD_RANK:
    case ThreeCardHandRank::ONE_PAIR_RANK: return CardHandRanker::GetHighestCards(handCards, rank);
    case ThreeCardHandRank::THREE_OF_KIND_RANK: {
      CardHand asFive = rank;
      asFive.handRank = CardHandRank::THREE_OF_KIND_RANK + rank.handRank % 100;
      return CardHandRanker::GetHighestCards(handCards, asFive);
    }
    default: return handCards;
  }
}

}  // namespace ThreeCardPokerHandRanker

}  // namespace baize
