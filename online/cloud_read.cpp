#include "online/cloud_read.h"

namespace baize {

namespace {

template <class State>
engine::Routine PollUntilFinished(std::shared_ptr<State> state, double pollSeconds, float timeoutSeconds) {
  float waited = 0;
  while (!state->finished) {
    waited += static_cast<float>(pollSeconds);
    if (waited > timeoutSeconds) {
      state->timedOut = true;
      co_return;
    }
    co_await engine::RealSeconds(pollSeconds);
  }
}

}  // namespace

CloudRead::CloudRead(std::vector<std::string> path) {
  CloudReader* cloud = OnlineHooks::Get().cloudReader;
  if (cloud == nullptr) {
    state_->finished = true;
    return;
  }
  cloud->RequestGetResult(std::move(path), [state = state_](bool succeeded, AnyValue value) {
    if (state->timedOut) return;  // the reader has given up; a late answer changes nothing
    state->value = std::move(value);
    state->succeeded = succeeded;
    state->finished = true;
  });
}

engine::Routine CloudRead::Wait(double pollSeconds, float timeoutSeconds) const {
  return PollUntilFinished<State>(state_, pollSeconds, timeoutSeconds);
}

}  // namespace baize
