// CardHand: the hand record that servers, rankers, comparers and views exchange: the cards in the
// order given and the hand's value once scored. CardHandRank names the bases of the five-card
// scale: a value is its category's base plus one rank number, and higher is better.
#pragma once

#include <span>
#include <vector>

#include "cards/card.h"

namespace baize {

namespace CardHandRank {
inline constexpr int HIGH_CARD_RANK = 0;
inline constexpr int ONE_PAIR_RANK = 100;
inline constexpr int TWO_PAIR_RANK = 200;
inline constexpr int THREE_OF_KIND_RANK = 300;
inline constexpr int STRAIGHT_RANK = 400;
inline constexpr int FLUSH_RANK = 500;
inline constexpr int FULL_HOUSE_RANK = 600;
inline constexpr int FOUR_OF_KIND_RANK = 700;
inline constexpr int STRAIGHT_FLUSH_RANK = 800;
inline constexpr int ROYAL_FLUSH_RANK = 900;
inline constexpr int SUPER_ROYAL_FLUSH_RANK = 1900;  // set only by the six-card bonus
inline constexpr int FIVE_ACES_RANK = 10000;         // scored 10014

// The category of a value: its hundred (five aces 10000).
constexpr int Category(int value) { return value / 100 * 100; }
}  // namespace CardHandRank

class CardHand {
 public:
  static constexpr int HAND_LIMIT = 5;
  static constexpr int THREE_CARD_HAND_LIMIT = 3;

  CardHand() = default;
  explicit CardHand(std::vector<Card> cards) : listCard(std::move(cards)) {}
  explicit CardHand(std::span<const int> ids);
  // New records of copy's cards startIndex .. cardCount - 1 (cardCount 0 means all, and is cut to
  // copy's count), with copy's value but not its low-hand value.
  CardHand(const CardHand& copy, int cardCount, int startIndex = 0);

  int HandRank() const { return handRank; }
  int HandRankLow() const { return handRankLow; }
  const Card& GetCardAtIndex(int index) const { return listCard.at(static_cast<size_t>(index)); }
  bool HaveCard(int cardID) const;
  std::vector<int> GetListCardID() const;

  std::vector<Card> listCard;
  int handRank = 0;
  int handRankLow = 0;  // written by the Omaha low-hand evaluator; -1 for no low hand
};

namespace CardHandRank {
// The category of the hand's value when that is one of 0, 100 .. 900 or 1900; any other
// (five aces included) gives 0.
int SimplifiedHandRank(const CardHand& hand);
}  // namespace CardHandRank

}  // namespace baize
