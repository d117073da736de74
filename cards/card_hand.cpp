/*
 * Builds hand records from ids or from part of another hand, and reads their ids and category
 * back.
 */
#include "cards/card_hand.h"

#include <algorithm>

namespace baize {

CardHand::CardHand(std::span<const int> ids) {
  listCard.reserve(ids.size());
  for (const int id : ids) listCard.emplace_back(id);
}

CardHand::CardHand(const CardHand& copy, int cardCount, int startIndex) : handRank(copy.handRank) {
  const int size = static_cast<int>(copy.listCard.size());
  // cardCount is an end index, not a length: with seven cards, cardCount 5 and startIndex 2 copy
  // positions 2, 3 and 4. A start at or past the end gives no cards.
  const int end = cardCount == 0 ? size : std::min(cardCount, size);
  for (int i = std::max(startIndex, 0); i < end; ++i) listCard.emplace_back(copy.listCard[i].ID());
}

bool CardHand::HaveCard(int cardID) const {
  return std::any_of(listCard.begin(), listCard.end(), [cardID](const Card& c) { return c.ID() == cardID; });
}

std::vector<int> CardHand::GetListCardID() const {
  std::vector<int> ids;
  ids.reserve(listCard.size());
  for (const Card& card : listCard) ids.push_back(card.ID());
  return ids;
}

int CardHandRank::SimplifiedHandRank(const CardHand& hand) {
  const int category = CardHandRank::Category(hand.handRank);
  // A pair of kings, 113, gives 100.
  return category <= CardHandRank::ROYAL_FLUSH_RANK || category == CardHandRank::SUPER_ROYAL_FLUSH_RANK ? category : 0;
}

}  // namespace baize
