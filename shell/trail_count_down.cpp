/*
 * Puts a sparkle on its ellipse from a progress value: the angle runs backwards, from period at
 * progress 0 to 0 at progress 1.
 */
#include "shell/trail_count_down.h"

#include <cmath>

#include "engine/node.h"

namespace baize {

void TrailCountDown::UpdatePos(float progress) {
  engine::Node& node = GetNode();
  node.SetActive(true);
  const float angle = (1 - progress) * period;
  node.SetLocalPosition({flopCenter.x - std::cos(angle + phaseX) * radius,
                         flopCenter.y - std::sin(angle + phaseY) * radius, node.LocalPosition().z});
}

}  // namespace baize
