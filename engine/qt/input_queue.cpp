/*
 * Holds posted callbacks in order until Drain runs them batch by batch.
 */
#include "engine/qt/input_queue.h"

namespace baize::engine {

void InputQueue::Post(std::function<void()> action) {
  pending_.push_back(std::move(action));
  if (wake_) wake_();
}

void InputQueue::Drain() {
  while (!pending_.empty()) {
    std::vector<std::function<void()>> batch;
    // An action may post, which would invalidate iterators into pending_.
    batch.swap(pending_);
    for (auto& action : batch) action();
  }
}

}  // namespace baize::engine
