/*
 * Runs a timed progress callback as a coroutine, measuring progress on the real-time clock rather
 * than by counting steps, so a late wake-up skips ahead instead of lengthening the run.
 */
#include "shell/progress_routine.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/ui_hooks.h"

namespace baize::Utility {

namespace {
constexpr float kSteps = 30;
constexpr float kShortestInterval = 0.02F;
}  // namespace

engine::Routine AnimUpdate(float duration, std::function<void(float)> update, std::function<void()> final,
                           float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  const engine::Clock& clock = engine::World::Current().GetClock();
  const double start = clock.RealTime();
  const float run = duration * CurrentGameSpeed();
  // About 30 steps, at least 0.02 s apart but never longer than the run: a run of 3 s steps every
  // 0.1 s, one of 0.3 s every 0.02 s.
  const float interval = std::min(std::max(run / kSteps, kShortestInterval), run);
  double elapsed = 0;
  // The pass that first sees the run's end still calls update, with exactly 1, and waits one more
  // interval before final. A zero run skips update and goes straight to final.
  while (elapsed < run) {
    elapsed = clock.RealTime() - start;
    if (update) update(std::min(static_cast<float>(elapsed / run), 1.0F));
    co_await engine::Seconds(interval);
  }
  if (final) final();
}

}  // namespace baize::Utility
