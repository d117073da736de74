// Turns SIGTERM and SIGINT into a call on the event loop, where saving and quitting are safe.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace baize::engine {

class TerminationSignal {
 public:
  // One at a time per process; onSignal runs on the thread that made this.
  explicit TerminationSignal(std::function<void()> onSignal);
  ~TerminationSignal();
  TerminationSignal(const TerminationSignal&) = delete;
  TerminationSignal& operator=(const TerminationSignal&) = delete;

 private:
  std::function<void()> onSignal_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace baize::engine
