// The chip and pay-table views of the Red Dog table: the ante and raise spots, a win laid as so
// many stacks of each stake as the pay is to 1 (one beside its spot, the others over the win
// places), and the pay table of the spreads, the three of a kind and the push.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/payout_panel.h"

namespace baize {

class RedDogChipView : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kRaise = "raise";
  // Enough chips for the busiest hand (an 11 to 1 pay over every place), made before the first.
  static constexpr size_t kWarmChips = 96;

  // The places the win stacks of the ante and of the raise stand on beyond the first, in order.
  void SetWinPlaces(std::vector<engine::Node*> ante, std::vector<engine::Node*> raise) {
    antePlaces_ = std::move(ante);
    raisePlaces_ = std::move(raise);
  }
  // The win of a pay of factor to 1: a stack of each stake beside its spot, then factor - 1 more
  // of each over the places, as far as there are places.
  engine::Routine AnimAddChipWin(Money ante, Money raise, int factor);

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }

 private:
  std::vector<engine::Node*> antePlaces_;
  std::vector<engine::Node*> raisePlaces_;
};

// The spreads' rows (4 or more, 3, 2, 1), then three of a kind and the push of consecutive cards.
class RedDogPayoutTable : public PayoutPanelController {
 public:
  using PayoutPanelController::PayoutPanelController;

  // The row of a spread (four and more share one); none below one.
  PayoutTableItem* SpreadRow(int spread) const;
  // Lights the spread's row alone; nothing for a spread below one.
  void ShowHightLight(int spread, bool isWin = true) {
    if (PayoutTableItem* row = SpreadRow(spread)) HightlightItem(row, isWin, true);
  }

 protected:
  void Start() override;

 private:
  std::vector<PayoutTableItem*> spreads_;  // by spread - 1, four and more the last
  PayoutTableItem* trips_ = nullptr;
};

}  // namespace baize
