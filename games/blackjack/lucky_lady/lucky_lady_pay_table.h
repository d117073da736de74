// The Lucky Lady pay table: six rows, best first, each with how often this player has hit it.
// The deal's row lights, a win's as a win.
#pragma once

#include <array>

#include "games/blackjack/lucky_lady/lucky_lady_bet.h"
#include "tablekit/payout_panel.h"

namespace baize {

class LuckyLadyPayTable final : public PayoutPanelController {
 public:
  LuckyLadyPayTable(float yOpen, float yClose) : PayoutPanelController(yOpen, yClose) {}

  // Lights the outcome's row and shows its count.
  void ShowResult(LuckyLadyWinType type, int count);
  PayoutTableItem* Row(LuckyLadyWinType type) const { return rows_[static_cast<size_t>(type)]; }

 protected:
  void Start() override;

 private:
  std::array<PayoutTableItem*, 6> rows_{};
};

}  // namespace baize
