// Runs the started routines of one world in the order they were started.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/routine.h"

namespace baize::engine {

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  const Component* owner = nullptr;
  std::string name;
  Routine::Handle frame;         // owns the outermost coroutine frame
  std::coroutine_handle<> leaf;  // the innermost frame to resume
  WaitKind wait = WaitKind::None;
  double until = 0;
  uint64_t waitFrame = 0;
  std::shared_ptr<RoutineState> awaited;  // kept, so a stopped one is never taken for ended
  bool waitSetInEndPass = false;          // an end-of-frame wait set during that pass means the next frame's
  bool executing = false;
  bool stopped = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Routine routine, const Component* owner, std::string name);
  void Stop(const RoutineHandle& handle);
  void StopNamed(const Component* owner, const std::string& name);
  void StopAll(const Component* owner);
  void StopEverything();

  // Resumes each routine whose wait is over; EndOfFrame waits only in the end-of-frame pass.
  void Step(bool endOfFrame);

  size_t Count() const;
  // Seconds of real time until a routine must run again: 0 when one waits for a frame, infinity
  // when none waits on time (a routine waiting for another wakes with it).
  double SecondsUntilDue() const;
  const Clock& GetClock() const { return clock_; }

 private:
  friend struct WaitAwaiter;
  friend class RoutineHandle;
  bool Ready(const RoutineState& state, bool endOfFrame) const;
  void Resume(const std::shared_ptr<RoutineState>& state);
  void MarkStopped(RoutineState& state);
  void Compact();

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  bool stepping_ = false;
  bool inEndPass_ = false;
};

}  // namespace baize::engine
