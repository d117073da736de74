// Routines: resumable timed work written as C++20 coroutines, stepped once per logic frame.
//
//   Routine AnimDeal(int count) {            // parameters by value: a reference dies at the first wait
//     for (int i = 0; i < count; ++i) {
//       DealOne(i);
//       co_await Seconds(0.2F * speed);      // game time, follows the time scale
//     }
//     co_await AnimReveal();                 // a nested routine runs inline, as part of this one
//   }
//   StartRoutine(AnimDeal(5));               // on a component: runs at once up to its first wait
#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace baize::engine {

class Component;
class RoutineScheduler;
struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it inline: it starts at once and the awaiter resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

struct Routine::promise_type {
  RoutineState* root = nullptr;    // the started routine this frame runs under
  std::coroutine_handle<> parent;  // resumed when this frame ends, if awaited inline

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  [[noreturn]] void unhandled_exception() const noexcept;
};

// A started routine, as its starter sees it. Awaiting a handle waits until that routine ends;
// a routine that is stopped never ends, so its awaiter never resumes.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool Running() const;
  explicit operator bool() const { return Running(); }

  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const noexcept;
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  std::shared_ptr<RoutineState> state_;
};

// What a routine waits for.
enum class WaitKind : uint8_t { None, Frame, EndOfFrame, GameSeconds, RealSeconds, Routine };

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) const noexcept;
  void await_resume() const noexcept {}
};

// The next logic frame.
inline WaitAwaiter NextFrame() { return {WaitKind::Frame}; }
// After every other piece of this frame's work.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
// Game seconds (scaled by the time scale). A wait of 0 takes one frame.
inline WaitAwaiter Seconds(double seconds) { return {WaitKind::GameSeconds, seconds}; }
// Real seconds, regardless of the time scale.
inline WaitAwaiter RealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds}; }

}  // namespace baize::engine
