// Reading one value of the cloud database from a routine: start the read, wait for it, take the
// value. Without a cloud connected (offline, in tests of the tables alone) every read answers at
// once with nothing, which reads as 0.
//
//   CloudRead read({"Config", "ConfigVersion"});
//   co_await read.Wait(1);        // checks once a second until it has its answer
//   int64_t version = read.GetLong();
//
//   co_await read.Wait(0.1, NetworkSetting::TimeOutRequest);  // gives up after about 10 s
//   if (read.TimedOut()) ...
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "shell/online_hooks.h"
#include "shell/value_parsers.h"

namespace baize {

// Waits until finished() holds, looking at once and then every pollSeconds of real time, running
// the answers that network threads handed over before each look. With a time-out it also ends once
// the waits counted so far pass it, and sets *timedOut: each look that finds no answer adds
// pollSeconds to a single-precision count, so 0.1 against 10 gives up at the 100th look, 9.9 s
// after the request.
engine::Routine WaitForCloud(std::function<bool()> finished, double pollSeconds, float timeoutSeconds,
                             std::shared_ptr<bool> timedOut);

class CloudRead {
 public:
  explicit CloudRead(std::vector<std::string> path);

  bool IsFinish() const { return state_->finished; }
  // Ends once the read has its answer, or gives up as WaitForCloud does.
  engine::Routine Wait(double pollSeconds, float timeoutSeconds = std::numeric_limits<float>::infinity()) const;

  // The wait gave up before the answer came.
  bool TimedOut() const { return *state_->timedOut && !state_->finished; }
  // The read came back, found or not; false for a failure and while waiting.
  bool Succeeded() const { return state_->finished && state_->succeeded; }
  bool HasValue() const { return !state_->value.IsNull(); }
  const AnyValue& Value() const { return state_->value; }
  int64_t GetLong() const { return Utility::ParseLong(state_->value); }
  int GetInt() const { return Utility::ParseInt(state_->value); }

 private:
  struct State {
    bool finished = false;
    bool succeeded = false;
    std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);
    AnyValue value;
  };
  // Shared with the answer, which may come after the reader is gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace baize
