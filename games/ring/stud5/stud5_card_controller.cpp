#include "games/ring/stud5/stud5_card_controller.h"

namespace baize {

void Stud5Cards::RevealPlayerCard(int cardID, int seat) {
  std::vector<Card2D*>& cards = GetListCardOfSeat(seat);
  if (cards.size() < 2) return;
  if (seat != kRingUser) {
    cards.back()->AnimFlipCard();
    return;
  }
  Card2D& shown = *cards[1];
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
