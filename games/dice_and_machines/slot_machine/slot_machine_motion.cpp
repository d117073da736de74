/*
 * Runs the popup fades and growth as coroutines paced by real time. AnimOpen and AnimClose each
 * hand Animate a linear share and shape their own curves from it, testing their node handles every
 * frame because a popup can go away midway.
 */
#include "games/dice_and_machines/slot_machine/slot_machine_motion.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

engine::Routine Animate(float seconds, engine::Ease ease, std::function<void(float)> apply) {
  // With no time to run, the end state is applied at once and the loop is skipped.
  if (seconds <= 0) apply(1);
  const engine::Clock& clock = engine::World::Current().GetClock();
  const double start = clock.RealTime();
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::NextFrame();
    elapsed = static_cast<float>(clock.RealTime() - start);
    const float t = seconds > 0 ? std::min(1.F, elapsed / seconds) : 1.F;
    apply(t >= 1 ? 1.F : engine::Evaluate(ease, t));
  }
}

engine::Routine AnimOpen(engine::NodeRef mask, engine::NodeRef panel) {
  if (panel) panel->SetLocalScale(0);
  // The popups' show: a fade over 0.35 s beside a growth over 0.6 s that overshoots a little.
  constexpr float kFade = 0.35F;
  constexpr float kGrow = 0.6F;
  co_await Animate(kGrow, engine::Ease::Linear, [=](float u) {
    // The fade is full at u = 0.35 / 0.6, about 0.58, and then held at 1 while the growth goes on.
    const float fade = std::min(1.F, u * kGrow / kFade);
    if (mask) mask->SetAlpha(fade);
    if (panel) {
      panel->SetGroupAlpha(fade);
      panel->SetLocalScale(engine::Evaluate(engine::Ease::OutBack, u));
    }
  });
}

engine::Routine AnimClose(engine::NodeRef root, engine::NodeRef mask, engine::NodeRef panel) {
  constexpr float kFade = 0.5F;
  co_await Animate(kFade, engine::Ease::Linear, [=](float u) {
    if (mask) mask->SetAlpha(1 - u);
    if (panel) panel->SetGroupAlpha(1 - u);
  });
  // Only after the last fade step, or the popup would vanish at once.
  if (root) root->SetActive(false);
}

}  // namespace baize
