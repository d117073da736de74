// PrewarmedChipView: the chip view of the family's closed-hand tables, with the ante's spot they all
// have, whose pool is made before the first hand, large enough for the game's busiest one, so that
// the pool never grows during play.
#pragma once

#include <cstddef>

#include "tablekit/house_chip_view.h"

namespace baize {

class PrewarmedChipView : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kRaise = "raise";  // the hand's raise, at the tables that have one
  // Enough for the busiest hand of each of these tables: every spot, and its largest pay over every
  // win place.
  static constexpr size_t kWarmChips = 96;

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }
};

}  // namespace baize
