/*
 * Cancels the held wait before its handle is overwritten by the new one.
 */
#include "games/ring/ring_timer.h"

namespace baize {

void DelayedCallsTimer::Start(double seconds, std::function<void()> fn) {
  handle_.Cancel();
  handle_ = calls_.After(seconds, std::move(fn));
}

}  // namespace baize
