// The Caribbean poker bet's pay table: the standard rows with their pays, a pair of tens to aces
// at even money and a lower pair pushing. A win lights its row; a push or a loss lights none.
#pragma once

#include "tablekit/payout_panel.h"

namespace baize {

class CaribbeanPayTable final : public PokerPayOutPanelController {
 public:
  CaribbeanPayTable(float yOpen, float yClose);

  // value: the hand's five-card-scale value; returns as CaribbeanPokerReturns gives them.
  void HighLight(int value, int returns);

 protected:
  void AddRowsAboveLoss(PayoutSection& section) override;

 private:
  PayoutTableItem* pair10A_ = nullptr;
};

}  // namespace baize
