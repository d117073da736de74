#include "games/ring/stud5/stud5_card_controller.h"

namespace baize {

void Stud5Cards::RevealPlayerCard(int cardID, int seat, int cardIndex) {
  std::vector<Card2D*>& cards = GetListCardOfSeat(seat);
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cards.size()) return;
  if (seat != kRingUser) {
    cards.back()->AnimFlipCard();
    return;
  }
  Card2D& shown = *cards[static_cast<size_t>(cardIndex)];
  if (shown.ID() != cardID) {
    // The chosen card takes that place face up; the other becomes the hole card before it.
    cards[0]->SetID(shown.ID());
    cards[0]->ShowNoAnim();
    shown.SetID(cardID);
    shown.ShowNoAnim();
  }
  cards[0]->DoBlackoutEffect(true, true);
}

}  // namespace baize
