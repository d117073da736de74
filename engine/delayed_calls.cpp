/*
 * Keeps callbacks in the order they were made and runs the due ones from Step, timed by the clock
 * it was given. A handle holds an id and a pointer to the DelayedCalls object, which must outlive
 * it; once the call has run or been cancelled, the id matches nothing.
 */
#include "engine/delayed_calls.h"

#include <algorithm>
#include <limits>

namespace baize::engine {

void DelayHandle::Cancel() {
  if (calls_ != nullptr) calls_->Cancel(id_);
}

bool DelayHandle::Pending() const { return calls_ != nullptr && calls_->Pending(id_); }

DelayHandle DelayedCalls::After(double seconds, std::function<void()> fn, bool persistent) {
  // Ids are not reused, so an old handle can't cancel a newer call.
  const uint64_t id = nextId_++;
  calls_.push_back({id, clock_.RealTime() + std::max(0.0, seconds), clock_.FrameCount(), persistent, std::move(fn)});
  return {this, id};
}

DelayHandle DelayedCalls::After(double seconds, const Node& owner, std::function<void()> fn) {
  NodeRef guard(const_cast<Node*>(&owner), owner.LivenessHandle());
  return After(seconds, [guard, fn = std::move(fn)] {
    // The owner is tested only when the call comes due; until then it stays pending even if the
    // owner is gone.
    if (guard) fn();
  });
}

void DelayedCalls::Cancel(uint64_t id) {
  std::erase_if(calls_, [id](const Call& c) { return c.id == id; });
}

bool DelayedCalls::Pending(uint64_t id) const {
  return std::any_of(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
}

void DelayedCalls::Step() {
  // Times are sums of rounded 1/60 s steps; without this margin a call could slip by a frame.
  constexpr double kEpsilon = 1e-6;
  const double now = clock_.RealTime();
  const uint64_t frame = clock_.FrameCount();
  // Calls made by a call wait for a later step; due ones run in the order they were made.
  std::vector<uint64_t> due;
  for (const Call& c : calls_) {
    if (c.madeInFrame < frame && now + kEpsilon >= c.due) due.push_back(c.id);
  }
  // A callback may add or cancel calls and so move the list's elements, hence each id is looked up
  // afresh.
  for (uint64_t id : due) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
    if (it == calls_.end()) continue;  // cancelled by an earlier call
    // The function is moved out and its entry erased before it runs, since a call added by it
    // could reallocate the list.
    auto fn = std::move(it->fn);
    calls_.erase(it);
    if (fn) fn();
  }
}

double DelayedCalls::SecondsUntilDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Call& c : calls_) due = std::min(due, c.due - clock_.RealTime());
  return std::max(0.0, due);
}

void DelayedCalls::DropSceneCalls() {
  std::erase_if(calls_, [](const Call& c) { return !c.persistent; });
}

}  // namespace baize::engine
