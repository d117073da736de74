// PaiGowChipView: the chips of the pai gow table, on two named spots, the ante and the fortune
// side bet. The ante's win flies beside it from the dealer; the fortune's win spreads over the
// win places above the spots, in stacks of its stake.
#pragma once

#include "tablekit/house_chip_view.h"

namespace baize {

class PaiGowChipView : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kFortune = "fortune";
  // Enough chips for the busiest moment of a hand, made before the first so the pool never grows.
  static constexpr size_t kWarmChips = 160;

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }
};

}  // namespace baize
