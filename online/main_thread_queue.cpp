/*
 * Jobs and the wake function share one mutex but run outside it, so either may call back into the
 * queue without deadlock.
 */
#include "online/main_thread_queue.h"

#include <utility>

namespace baize {

void MainThreadQueue::Post(std::function<void()> work) {
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
    wake = wake_;
  }
  if (wake) wake();
}

int MainThreadQueue::Drain() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    // Work posted while this batch runs lands in the emptied list and waits for the next Drain.
    due.swap(work_);
  }
  for (auto& work : due) work();
  return static_cast<int>(due.size());
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace baize
