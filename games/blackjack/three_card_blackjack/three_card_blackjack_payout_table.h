// ThreeCardBlackjackPayoutTable: the sliding pay table of Three Card Blackjack: the Ace Plus rows,
// whose pays are the server's, and the ante and play pays. A deal's Ace Plus outcome lights its
// row, the no-ace row as a loss; the other rows go dark first.
#pragma once

#include <array>

#include "tablekit/family_hand_values.h"
#include "tablekit/payout_panel.h"

namespace baize {

class ThreeCardBlackjackPayoutTable : public PayoutPanelController {
 public:
  static constexpr int kRows = 7;  // by outcome, no ace last

  using PayoutPanelController::PayoutPanelController;

  void ShowHightLight(ThreeCardBlackjackAcePlusWinType outcome);
  // The row of an outcome; any other value gives the no-ace row.
  PayoutTableItem* GetItem(ThreeCardBlackjackAcePlusWinType outcome) const;

 protected:
  void Start() override;

 private:
  std::array<PayoutTableItem*, kRows> rows_{};
};

}  // namespace baize
