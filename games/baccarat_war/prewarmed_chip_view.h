// PrewarmedChipView: the chip view of the family's tables, whose pool is made before the first hand,
// large enough for the busiest hand of any of them, so that the pool never grows during play; with
// the names of the ante's and the raise's spots the closed-hand tables lay.
#pragma once

#include <cstddef>

#include "tablekit/house_chip_view.h"

namespace baize {

class PrewarmedChipView : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kRaise = "raise";  // the hand's raise, at the tables that have one
  // Enough for the busiest hand of each of these tables: every spot, and its largest pay over every
  // win place (a baccarat tie's nine stacks beside the two bets' chips, with their flights).
  static constexpr size_t kWarmChips = 96;

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }
};

}  // namespace baize
