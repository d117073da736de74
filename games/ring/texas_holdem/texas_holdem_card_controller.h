// TexasHoldemCardController: the hold'em table's cards: two hole cards a seat and the board, on
// the board tables' card view. At the end of a hand the winner's five cards are lit among its
// hole cards and the board, as the server chose them, and the user's best hand is logged.
//
// Interface (for the hold'em table), beside RingBoardCards':
//   ShowHighestCardPlayer(seat, hand, winning)
//                                 hand: the five cards that play, scored; winning: the ids to light
#pragma once

#include <vector>

#include "cards/card_hand.h"
#include "games/ring/ring_board_cards.h"

namespace baize {

class TexasHoldemCardController : public RingBoardCards {
 public:
  static constexpr int kHoleCards = 2;

  using RingBoardCards::RingBoardCards;
  void ShowHighestCardPlayer(int seat, const CardHand& hand, const std::vector<int>& winning);
};

}  // namespace baize
