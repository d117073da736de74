// TieredChipView: a chip view that pictures an amount over several places, six chips to a place,
// in the smallest range of the kit's denominations whose largest chip covers it there; so a small
// win stands in small chips and a huge one still fits. A reveal of many chips comes chip by chip,
// its sounds spaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "tablekit/chip_view.h"

namespace baize {

class TieredChipView : public BaseChipController {
 public:
  static constexpr int kChipsPerPlace = 6;
  static constexpr float kTimeShowChips = 1;      // a reveal of many chips, at speed 1
  static constexpr float kSoundInterval = 0.1F;   // between chip sounds of a reveal
  static constexpr size_t kChipsShownAtOnce = 5;  // more are revealed one by one

  // The denominations of a stack: the first range whose largest chip, six to a place, covers it.
  static std::span<const int64_t> TierFor(const Money& money, size_t places);

 protected:
  // Stacks for the amount over the places, parked until revealed: the last chip of the list at the
  // bottom of the first place.
  struct Laid {
    ChipStack chips;
    std::vector<engine::Vec3> at;
  };
  Laid Lay(const Money& money, const std::vector<engine::Node*>& places);
  engine::Routine Reveal(Laid laid);
};

}  // namespace baize
