// Stud5Cards: the stud deal on top of the ring card view. After the first two cards each seat
// shows one: the user's chosen card ends face up and bright in second place with the other
// darkened before it as the hole card; a computer seat turns its last card.
//
// Interface (for the stud table), beside RingCardView's:
//   RevealPlayerCard(cardID, seat)  once the seat has its first two cards; cardID one of the
//                                   user's, which shows second
#pragma once

#include "games/ring/ring_card_view.h"

namespace baize {

class Stud5Cards : public RingCardView {
 public:
  using RingCardView::RingCardView;
  void RevealPlayerCard(int cardID, int seat);
};

}  // namespace baize
