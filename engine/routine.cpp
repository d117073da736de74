/*
 * Runs coroutines through a shared RoutineState: Start takes over the frame and resumes it up to
 * its first wait, awaiters record in the state what it waits for, and Step checks those records
 * and resumes the leaf frame. Awaiting a routine inline moves the leaf down to the child and back
 * up when it ends, so the scheduler sees a single routine at whatever depth. Ended entries stay in
 * the list until Compact removes them outside a pass.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include "engine/routine_scheduler.h"

namespace baize::engine {

namespace {
// Waits end a hair early rather than a frame late when float steps add up to just below them.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The child takes over the awaiter's root, so waits inside it land in the same state, and it
// becomes the leaf, so the next resume enters the innermost frame. Returning its handle switches
// to it directly instead of nesting a resume call on the stack.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.root = awaiting.promise().root;
  child.parent = awaiting;
  child.root->leaf = handle_;
  return handle_;
}

// A nested routine hands control straight back to its parent within the same frame. The outermost
// one only sets the flag and returns to Resume, which destroys the frame.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.parent) {
    promise.root->leaf = promise.parent;
    return promise.parent;
  }
  promise.root->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
  std::fputs("baize error: a routine threw; routines must not throw\n", stderr);
  std::terminate();
}

// Only records the wait; Ready judges it later. The frame number keeps the routine from running
// twice in one frame, and the end-pass flag tells an end-of-frame wait set during that pass from
// one set before it.
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const noexcept {
  RoutineState& state = *awaiting.promise().root;
  const Clock& clock = state.scheduler->GetClock();
  state.wait = kind;
  state.waitFrame = clock.FrameCount();
  state.waitSetInEndPass = state.scheduler->inEndPass_;
  if (kind == WaitKind::GameSeconds) state.until = clock.GameTime() + seconds;
  if (kind == WaitKind::RealSeconds) state.until = clock.RealTime() + seconds;
}

bool RoutineHandle::Running() const { return state_ && !state_->finished && !state_->stopped; }

bool RoutineHandle::await_ready() const noexcept { return !state_ || state_->finished; }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const noexcept {
  RoutineState& state = *awaiting.promise().root;
  state.wait = WaitKind::Routine;
  // Sharing the state keeps its finished flag readable after the scheduler has dropped the awaited
  // routine from its list.
  state.awaited = state_;
  state.waitFrame = state.scheduler->GetClock().FrameCount();
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner, std::string name) {
  if (!routine.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->owner = owner;
  state->name = std::move(name);
  state->frame = routine.Release();
  state->frame.promise().root = state.get();
  state->leaf = state->frame;
  // Listed before it first runs, so that a StopAll or StopNamed made by its own opening code finds
  // it.
  routines_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  state->wait = WaitKind::None;
  state->awaited.reset();
  // While this is set, MarkStopped leaves the frame alone; destroying a coroutine that is running
  // is undefined. The check after the resume does the destroying instead.
  state->executing = true;
  state->leaf.resume();
  state->executing = false;
  if (state->finished || state->stopped) {
    // The frame can go now that it no longer runs.
    if (state->frame) std::exchange(state->frame, {}).destroy();
  }
}

void RoutineScheduler::MarkStopped(RoutineState& state) {
  if (state.finished || state.stopped) return;
  // Set before the frame goes: destroying it runs the destructors of its locals, and one that
  // stops this routine again then returns at once. Nested routines awaited inside are owned by the
  // frame and go with it.
  state.stopped = true;
  // A routine that stops itself runs on to its next wait; any other is dropped now.
  if (!state.executing && state.frame) std::exchange(state.frame, {}).destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle.state_) MarkStopped(*handle.state_);
}

void RoutineScheduler::StopNamed(const Component* owner, const std::string& name) {
  // Goes by index and copies the pointer, because a destructor run by the stop could start a
  // routine and make the vector reallocate.
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto state = routines_[i];
    if (state->owner == owner && state->name == name) MarkStopped(*state);
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto state = routines_[i];
    if (state->owner == owner) MarkStopped(*state);
  }
}

void RoutineScheduler::StopEverything() {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto state = routines_[i];
    MarkStopped(*state);
  }
  Compact();
}

bool RoutineScheduler::Ready(const RoutineState& state, bool endOfFrame) const {
  if (state.finished || state.stopped || state.executing) return false;
  // The end of this frame is still ahead of a routine that asked for it before that pass.
  if (state.wait == WaitKind::EndOfFrame && endOfFrame) {
    // A wait set in frame 7 before the end pass is over in frame 7's own pass; one set during that
    // pass is over in frame 8's.
    return state.waitFrame < clock_.FrameCount() || !state.waitSetInEndPass;
  }
  if (state.waitFrame >= clock_.FrameCount()) return false;  // every other wait takes a frame
  switch (state.wait) {
    case WaitKind::None:
    case WaitKind::Frame: return !endOfFrame;
    case WaitKind::EndOfFrame: return endOfFrame;
    case WaitKind::GameSeconds: return !endOfFrame && clock_.GameTime() + kTimeEpsilon >= state.until;
    case WaitKind::RealSeconds: return !endOfFrame && clock_.RealTime() + kTimeEpsilon >= state.until;
    // Looks at finished only, so a wait on a stopped routine goes on for good.
    case WaitKind::Routine: return !endOfFrame && (!state.awaited || state.awaited->finished);
  }
  return false;
}

void RoutineScheduler::Step(bool endOfFrame) {
  // Routines started during this pass already ran to their first wait; they are not resumed again.
  const size_t count = routines_.size();
  stepping_ = true;
  inEndPass_ = endOfFrame;
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    // The copy keeps the state alive and the reference given to Resume valid when the routine
    // starts another one and the vector grows.
    auto state = routines_[i];
    if (Ready(*state, endOfFrame)) Resume(state);
  }
  stepping_ = false;
  inEndPass_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  if (stepping_) return;  // the pass in progress compacts when it ends
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished || s->stopped; });
}

double RoutineScheduler::SecondsUntilDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& s : routines_) {
    if (s->finished || s->stopped) continue;
    switch (s->wait) {
      case WaitKind::None:
      case WaitKind::Frame:
      case WaitKind::EndOfFrame: return 0;
      case WaitKind::GameSeconds:
        // Game time left is turned into real time: 3 game seconds at a scale of 2 are due in 1.5.
        // At a scale of 0 the wait cannot end, so it adds nothing.
        if (clock_.TimeScale() > 0) due = std::min(due, (s->until - clock_.GameTime()) / clock_.TimeScale());
        break;
      case WaitKind::RealSeconds: due = std::min(due, s->until - clock_.RealTime()); break;
      case WaitKind::Routine: break;
    }
  }
  // An overdue wait gives a negative rest, which counts as due now.
  return std::max(0.0, due);
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

}  // namespace baize::engine
