// ThreeCardPokerHandRanker: the three-card scale, where a straight beats a flush and there is no
// two pair, full house or four of a kind. The suited A-K-Q is 914 and A-2-3 the lowest straight.
// Equal values are settled by the hand comparer like five-card ones.
#pragma once

#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "cards/rank_masks.h"

namespace baize {

namespace ThreeCardHandRank {
inline constexpr int ROYAL_FLUSH_RANK = 900;
inline constexpr int STRAIGHT_FLUSH_RANK = 800;
inline constexpr int THREE_OF_KIND_RANK = 700;
inline constexpr int STRAIGHT_RANK = 500;
inline constexpr int FLUSH_RANK = 400;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int HIGH_CARD_RANK = 0;
}  // namespace ThreeCardHandRank

namespace cards {
int ScoreThreeCardScale(const RankMasks& masks);

// The full strength of three cards of one deck on the three-card scale: the value above in the
// high bits, below it the rank mask of what the comparer reads when values tie (the kicker of a
// pair; all three ranks of a high card, flush, straight or straight flush; nothing of three of a
// kind or the mini royal, which tie outright). Higher wins and equal draws, as the comparer says.
// Allocates nothing.
inline constexpr int kThreeCardValueShift = 16;
int ThreeCardStrengthOf(std::span<const int, 3> ids);
// The three-card-scale value of such a strength.
constexpr int ThreeCardStrengthValue(int strength) { return strength >> kThreeCardValueShift; }
}  // namespace cards

namespace ThreeCardPokerHandRanker {

// Sets the hand's value on the three-card scale and returns it; the cards keep their order.
CardHand& CalculateHandRank(CardHand& originHand);
// The cards to light: the highest card, the pair, the three of a kind, else every card.
std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank);

}  // namespace ThreeCardPokerHandRanker

}  // namespace baize
