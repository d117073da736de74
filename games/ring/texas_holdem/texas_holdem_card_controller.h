// TexasHoldemCardController: the hold'em table's cards: two hole cards a seat and the board of
// five, on the board tables' card view (RingBoardCards), which Omaha shares with four.
#pragma once

#include "games/ring/ring_board_cards.h"

namespace baize {

class TexasHoldemCardController final : public RingBoardCards {
 public:
  static constexpr int kHoleCards = 2;

  using RingBoardCards::RingBoardCards;
};

}  // namespace baize
