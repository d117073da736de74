// Input that arrived between logic steps, run at the start of the next step.
//
// Qt delivers a tap while it walks its items; a button's listener may destroy the very item
// that is delivering. So the renderer only records what happened, and the world hears of it
// outside Qt's delivery, in order.
#pragma once

#include <functional>
#include <vector>

namespace baize::engine {

class InputQueue {
 public:
  // Called whenever something is posted, so that the host steps soon.
  void SetWake(std::function<void()> wake) { wake_ = std::move(wake); }
  void Post(std::function<void()> action);
  // Runs what was posted, including whatever those actions post in turn.
  void Drain();
  bool Empty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
  std::function<void()> wake_;
};

}  // namespace baize::engine
