// Steps the tweens of one world in the order they were made.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/tween.h"

namespace baize::engine {

// How a tween writes its property.
enum class TweenPoint : uint8_t { Between, Start, End };

struct TweenState {
  // Captures the origin when the delay has passed.
  std::function<void()> begin;
  // Writes the property at eased progress; Start and End write the exact origin and target.
  std::function<void(float, TweenPoint)> apply;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  NodeRef target;
  bool hasTarget = false;
  double duration = 0;
  double delay = 0;
  double elapsed = 0;  // within the current loop
  double delayElapsed = 0;
  Ease ease = kDefaultEase;
  int loops = 1;  // < 0: for ever
  int loopsDone = 0;
  LoopType loopType = LoopType::Restart;
  bool begun = false;
  bool done = false;
  bool nested = false;  // driven by a sequence, not by the manager
  bool isSequence = false;
  // A sequence's tweens with their start times, and its callbacks.
  struct Item {
    double start;
    std::shared_ptr<TweenState> tween;
    double played = 0;
  };
  std::vector<Item> items;
  std::vector<std::pair<double, std::function<void()>>> callbacks;
  size_t nextCallback = 0;
  double lastAppendStart = 0;

  // The length of one pass: its delay plus every loop.
  double TotalLength() const { return delay + duration * (loops > 0 ? loops : 1); }
};

class TweenManager {
 public:
  explicit TweenManager(const Clock& clock) : clock_(clock) {}
  std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> state);
  void Step();
  // At a scene change: ends tweens without a target and those whose target is not persistent.
  void KillAllExceptPersistent(const std::function<bool(const Node&)>& isPersistent);
  size_t Count() const;

  // Moves one tween on by dt seconds; returns true when it has ended.
  static bool Advance(TweenState& state, double dt);
  // Lands a tween on its end and calls back.
  static void Complete(TweenState& state);

 private:
  const Clock& clock_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace baize::engine
