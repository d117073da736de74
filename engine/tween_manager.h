// Steps the tweens of one world in the order they were created.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/tween.h"

namespace baize::engine {

struct TweenState {
  // Called with eased progress 0..1 to apply; captures its origin on first use.
  std::function<void(float)> apply;
  std::function<void()> begin;     // captures the origin when the delay has passed
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  NodeRef target;
  bool hasTarget = false;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  float delayElapsed = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool begun = false;
  bool killed = false;
  bool nested = false;  // driven by a sequence
  // Sequence items: start time within the sequence and the tween.
  std::vector<std::pair<float, std::shared_ptr<TweenState>>> items;
  std::vector<std::pair<float, std::function<void()>>> callbacks;
  size_t nextCallback = 0;
  float lastAppendStart = 0;
};

class TweenManager {
 public:
  explicit TweenManager(const Clock& clock) : clock_(clock) {}
  std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> state);
  void Step();
  // Kills tweens whose target is gone and those without a target (at a scene change).
  void KillAllExceptPersistent(const std::function<bool(const Node&)>& isPersistent);
  size_t Count() const;

  // Advances one tween (or sequence) to time t within it; returns true when it has ended.
  static void ApplyAt(TweenState& state, float t);

 private:
  bool Advance(TweenState& state, float dt);
  const Clock& clock_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace baize::engine
