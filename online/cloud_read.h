// Reading one value of the cloud database from a routine: start the read, wait for it, take the
// value. Without a cloud connected (offline, in tests of the tables alone) every read answers at
// once with nothing, which reads as 0.
//
//   CloudRead read({"Config", "ConfigVersion"});
//   co_await read.Wait(1);        // checks once a second until it has its answer
//   int64_t version = read.GetLong();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "shell/online_hooks.h"
#include "shell/value_parsers.h"

namespace baize {

class CloudRead {
 public:
  explicit CloudRead(std::vector<std::string> path);

  bool IsFinish() const { return state_->finished; }
  // Ends once the read has its answer, looking every pollSeconds of real time.
  engine::Routine Wait(double pollSeconds) const;

  bool HasValue() const { return !std::holds_alternative<std::monostate>(state_->value); }
  const AnyValue& Value() const { return state_->value; }
  int64_t GetLong() const { return Utility::ParseLong(state_->value); }
  int GetInt() const { return Utility::ParseInt(state_->value); }

 private:
  struct State {
    bool finished = false;
    AnyValue value;
  };
  // Shared with the answer, which may come after the reader is gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace baize
