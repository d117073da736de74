// The Pair bet's words and pay table on the Three Card Hold'em table: the banner that says what the
// two hole cards won, and the Pair pay table, whose row for the cards just dealt lights as a win or
// a loss. Neither moves money; the table drives both.
#pragma once

#include <span>
#include <string>

#include "tablekit/payout_panel.h"

namespace baize {

// One row of the Pair pay table: its name, and two hole cards that it pays, so the pay shown is
// read from the rule the server settles by.
struct PairRow {
  const char* name;
  int card0;
  int card1;
};

// Ace-king of one suit, two aces, two kings, any other pair, one suit, anything else.
std::span<const PairRow> PairRows();
// The multiple of the stake that the row's hands win; 0 for the losing row.
int PairRowPays(const PairRow& row);
// The banner text of a Pair win of that multiple; empty for a multiple no row pays.
std::string PairWinText(int multiple);

class ThreeCardHoldemPayoutTable : public PayoutPanelController {
 public:
  using PayoutPanelController::PayoutPanelController;

  // Lights the row that pays this multiple, a win above 0; any other multiple lights the losing
  // row as a loss.
  void HighlightPairCard(int multiple);
  const PayoutTableItem* Row(size_t index) const { return index < rows_.size() ? rows_[index] : nullptr; }

 protected:
  void Start() override;

 private:
  std::vector<PayoutTableItem*> rows_;
};

}  // namespace baize
