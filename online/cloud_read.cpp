/*
 * Starts a read through the connected CloudReader and lets a routine poll for its answer; the
 * callback and the waiting routine meet in the shared State.
 */
#include "online/cloud_read.h"

#include "online/cloud_data_connector.h"

namespace baize {

engine::Routine WaitForCloud(std::function<bool()> finished, double pollSeconds, float timeoutSeconds,
                             std::shared_ptr<bool> timedOut) {
  float waited = 0;
  while (true) {
    // An answer may still lie in the queue, so it has to run before finished() looks.
    CloudDataConnector::MainThread().Drain();
    if (finished()) co_return;
    waited += static_cast<float>(pollSeconds);
    if (waited > timeoutSeconds) {
      *timedOut = true;
      co_return;
    }
    co_await engine::RealSeconds(pollSeconds);
  }
}

CloudRead::CloudRead(std::vector<std::string> path) {
  CloudReader* cloud = OnlineHooks::Get().cloudReader;
  if (cloud == nullptr) {
    // Finished without success, so Wait ends at its first look.
    state_->finished = true;
    return;
  }
  cloud->RequestGetResult(std::move(path), [state = state_](bool succeeded, AnyValue value) {
    if (*state->timedOut) return;  // the reader has given up; a late answer changes nothing
    state->value = std::move(value);
    state->succeeded = succeeded;
    state->finished = true;
  });
}

engine::Routine CloudRead::Wait(double pollSeconds, float timeoutSeconds) const {
  // Captures the state rather than this, so the routine does not depend on the CloudRead staying
  // alive.
  return WaitForCloud([state = state_] { return state->finished; }, pollSeconds, timeoutSeconds, state_->timedOut);
}

}  // namespace baize
