// PrewarmedChipView: a house chip view whose pool is made before the first hand, large enough for
// the game's busiest one, so that the pool never grows during play.
#pragma once

#include <cstddef>

#include "tablekit/house_chip_view.h"

namespace baize {

class PrewarmedChipView : public HouseChipView {
 public:
  explicit PrewarmedChipView(size_t chips) : chips_(chips) {}

 protected:
  void Start() override {
    HouseChipView::Start();
    Prewarm(chips_);
  }

 private:
  size_t chips_;
};

}  // namespace baize
