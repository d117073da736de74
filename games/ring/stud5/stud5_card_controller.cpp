#include "games/ring/stud5/stud5_card_controller.h"

#include <algorithm>

namespace baize {

void Stud5Cards::RevealPlayerCard(int cardID, int seat, int cardIndex) {
  std::vector<Card2D*>& cards = GetListCardOfSeat(seat);
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cards.size()) return;
  if (seat != 0) {
    cards.back()->AnimFlipCard();
    return;
  }
  if (cards.size() < 2) return;
  const auto found =
      std::find_if(cards.begin(), cards.end(), [cardID](const Card2D* card) { return card->ID() == cardID; });
  const int index = found != cards.end() ? static_cast<int>(found - cards.begin()) : cardIndex;
  if (index != 1) {
    // The chosen card goes second, face up; the other becomes the hole card before it.
    const int other = cards[1]->ID();
    cards[0]->SetID(other);
    cards[0]->ShowNoAnim();
    cards[1]->SetID(cardID);
    cards[1]->ShowNoAnim();
  }
  cards[0]->DoBlackoutEffect(true, true);
}

}  // namespace baize
