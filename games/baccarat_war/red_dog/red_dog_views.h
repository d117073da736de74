// The chip and pay-table views of the Red Dog table: the ante and raise spots, a win laid as so
// many stacks of each stake as the pay is to 1 (one beside its spot, the others over the win
// places), and the pay table of the spreads, the three of a kind and the push.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "games/baccarat_war/prewarmed_chip_view.h"
#include "games/baccarat_war/row_pay_table.h"

namespace baize {

class RedDogChipView : public PrewarmedChipView {
 public:
  // The win of a pay of factor to 1: a stack of each stake beside its spot, then factor - 1 more
  // of each over the places, as far as there are places.
  engine::Routine AnimAddChipWin(Money ante, Money raise, int factor);

  // The places the win stacks of the ante and of the raise stand on beyond the first, in order.
  std::vector<engine::Node*> antePlaces;
  std::vector<engine::Node*> raisePlaces;
};

// The spreads' rows (4 or more, 3, 2, 1), then three of a kind and the push of consecutive cards.
class RedDogPayoutTable : public RowPayTable {
 public:
  RedDogPayoutTable(float yOpen, float yClose);

  // The row of a spread (four and more share one); none below one.
  PayoutTableItem* SpreadRow(int spread) const;
  // Lights the spread's row alone.
  void LightSpread(int spread) { HighlightItem(SpreadRow(spread), true, true); }
};

}  // namespace baize
