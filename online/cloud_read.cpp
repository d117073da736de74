#include "online/cloud_read.h"

namespace baize {

namespace {

template <class State>
engine::Routine PollUntilFinished(std::shared_ptr<const State> state, double pollSeconds) {
  while (!state->finished) co_await engine::RealSeconds(pollSeconds);
}

}  // namespace

CloudRead::CloudRead(std::vector<std::string> path) {
  CloudReader* cloud = OnlineHooks::Get().cloudReader;
  if (cloud == nullptr) {
    state_->finished = true;
    return;
  }
  cloud->RequestGetData(std::move(path), [state = state_](AnyValue value) {
    state->value = std::move(value);
    state->finished = true;
  });
}

engine::Routine CloudRead::Wait(double pollSeconds) const { return PollUntilFinished<State>(state_, pollSeconds); }

}  // namespace baize
