// WarmChipView: the chip view of a house poker table whose pool is made before the first hand,
// large enough for the game's busiest one (WarmChips), so that the pool never grows during play.
#pragma once

#include <cstddef>

#include "tablekit/house_chip_view.h"

namespace baize {

template <size_t WarmChips>
class WarmChipView : public HouseChipView {
 public:
  static constexpr size_t kWarmChips = WarmChips;

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(kWarmChips);
  }
};

}  // namespace baize
