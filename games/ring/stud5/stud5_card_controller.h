// Stud5Cards: the stud deal on top of the ring card view. After the first two cards each seat
// shows one: the user's chosen card ends face up and bright in second place with the other
// darkened before it as the hole card; a computer seat turns its last card. At showdown the
// cards that make each hand are lit, and the user's best stud hand is logged.
//
// Interface (for the stud table), beside Stud5CardController's:
//   RevealPlayerCard(cardID, seat, cardIndex)
//   ShowHighestCardPlayer(seat, hand)
#pragma once

#include "cards/card_hand.h"
#include "games/ring/ring_card_view.h"

namespace baize {

class Stud5Cards : public Stud5CardController {
 public:
  using Stud5CardController::Stud5CardController;
  void RevealPlayerCard(int cardID, int seat, int cardIndex);
  void ShowHighestCardPlayer(int seat, const CardHand& hand);
};

}  // namespace baize
