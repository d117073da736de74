// One-shot calls after a delay in real time. They have no owner, so they survive deactivation;
// they die with the scene, except those made persistent.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/clock.h"
#include "engine/node.h"

namespace baize::engine {

class DelayedCalls;

class DelayHandle {
 public:
  DelayHandle() = default;
  DelayHandle(DelayedCalls* calls, uint64_t id) : calls_(calls), id_(id) {}
  void Cancel();
  bool Pending() const;

 private:
  DelayedCalls* calls_ = nullptr;
  uint64_t id_ = 0;
};

class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}
  // Runs fn once, seconds of real time from now (a delay of 0: the next frame).
  DelayHandle After(double seconds, std::function<void()> fn, bool persistent = false);
  // The same, skipped when `owner` is gone by then: for calls that reach into a panel or table.
  DelayHandle After(double seconds, const Node& owner, std::function<void()> fn);
  void Cancel(uint64_t id);
  bool Pending(uint64_t id) const;
  void Step();
  // At a scene change: drops every call that is not persistent.
  void DropSceneCalls();
  size_t Count() const { return calls_.size(); }
  // Seconds of real time until the next call is due; infinity when none is pending.
  double SecondsUntilDue() const;

 private:
  struct Call {
    uint64_t id;
    double due;
    uint64_t madeInFrame;
    bool persistent;
    std::function<void()> fn;
  };
  const Clock& clock_;
  std::vector<Call> calls_;
  uint64_t nextId_ = 1;
};

}  // namespace baize::engine
