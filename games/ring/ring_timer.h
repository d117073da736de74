// RingTimer: the one wait a ring hand may have pending: the pause before the first turn, a
// computer's think time, the user's turn limit or the pause before a run-out's showdown. Starting
// a wait drops the one before, so every wait belongs to one turn. The table's server waits on the
// world's delayed calls (real time); a test hands in a timer it steps itself.
#pragma once

#include <functional>

#include "engine/delayed_calls.h"

namespace baize {

class RingTimer {
 public:
  virtual ~RingTimer() = default;
  // Calls fn once, seconds from now, in place of any wait still pending.
  virtual void Start(double seconds, std::function<void()> fn) = 0;
  virtual void Stop() = 0;
  virtual bool Pending() const = 0;
};

// Waits on the world's delayed calls; they die with the scene, as the server does.
class DelayedCallsTimer final : public RingTimer {
 public:
  explicit DelayedCallsTimer(engine::DelayedCalls& calls) : calls_(calls) {}
  ~DelayedCallsTimer() override { Stop(); }
  DelayedCallsTimer(const DelayedCallsTimer&) = delete;
  DelayedCallsTimer& operator=(const DelayedCallsTimer&) = delete;

  void Start(double seconds, std::function<void()> fn) override;
  void Stop() override { handle_.Cancel(); }
  bool Pending() const override { return handle_.Pending(); }

 private:
  engine::DelayedCalls& calls_;
  engine::DelayHandle handle_;
};

}  // namespace baize
