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
#include "shell/value_parsers.h"

namespace baize {

// The cloud database as the tables read it; the cloud layer connects one.
class CloudReader {
 public:
  virtual ~CloudReader() = default;
  // Reads the value at the path of child names below the database root and answers once, on the
  // main thread: the value, or none when the read failed or found nothing.
  virtual void RequestGetData(std::vector<std::string> path, std::function<void(AnyValue)> done) = 0;
};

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
