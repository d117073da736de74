#include "games/dice_and_machines/slot_machine/slot_machine_motion.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

engine::Routine Animate(float seconds, engine::Ease ease, std::function<void(float)> apply) {
  if (seconds <= 0) apply(1);
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed += engine::World::Current().GetClock().FrameTime();
    const float t = seconds > 0 ? std::min(1.F, elapsed / seconds) : 1.F;
    apply(t >= 1 ? 1.F : engine::Evaluate(ease, t));
  }
}

}  // namespace baize
