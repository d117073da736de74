#include "games/dice_and_machines/chip_scatter.h"

namespace baize {

ChipScatter::ChipScatter(engine::Vec3 centre, engine::Vec2 size, bool insideSides)
    : left_(centre.x - size.x / 2 + (insideSides ? kMargin : -kMargin)),
      right_(centre.x + size.x / 2 - (insideSides ? kMargin : -kMargin)),
      bottom_(centre.y - size.y / 2 + kMargin),
      top_(centre.y + size.y / 2 - kMargin),
      z_(centre.z) {}

engine::Vec3 ChipScatter::Point(engine::Random& random) const {
  const float x = random.Range(left_, right_);
  const float y = random.Range(bottom_, top_);
  return {x, y, z_};
}

}  // namespace baize
