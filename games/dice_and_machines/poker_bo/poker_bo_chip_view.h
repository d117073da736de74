// PokerBoChipView: the chips of the PokerBo board, one stake stack a spot with its win beside it;
// every chip goes back to the pool at the end of each round.
#pragma once

#include "tablekit/chip_view.h"
#include "tablekit/table_widgets.h"

namespace baize {

class PokerBoChipView final : public BaseChipController, public HandWidget {
 public:
  // The most chips a round lays: a stake and a win stack on each of the nine spots.
  static constexpr size_t kBusiestRound = 9 * 2 * 6;

  void ResetForNextHand() override { Reset(); }
};

}  // namespace baize
