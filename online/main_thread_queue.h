// Work handed from a network thread to the main thread: posted from anywhere, run by Drain on
// the main thread. The app wakes its host on each post; a test drains by hand.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace baize {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call, in order; returns how many ran.
  int Drain();
  // Called after each post, on the posting thread.
  void SetWake(std::function<void()> wake);

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
  std::function<void()> wake_;
};

}  // namespace baize
