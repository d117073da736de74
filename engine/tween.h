// Tweens: a property of a node, or a bare number, moved over game time with an easing.
//
//   tween::MoveTo(chip, spot, 0.3F).SetDelay(0.1F).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A tween lands exactly on its target before its callback, runs on while its target is
// inactive, and ends without callback when its target is destroyed. It counts real time when
// its target stands on a clock of its own (Node::SetRealTime), game time otherwise. Two on one
// property both run; the later one wins.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace baize::engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
// Where a caller names no easing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

enum class LoopType : uint8_t { Restart, Yoyo };

class TweenManager;
struct TweenState;

// A handle to a running tween or sequence; every setter returns the handle for chaining.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  TweenRef& SetDelay(float seconds);
  TweenRef& SetEase(Ease ease);
  TweenRef& OnComplete(std::function<void()> callback);
  TweenRef& OnUpdate(std::function<void()> callback);
  // loops < 0 repeats for ever.
  TweenRef& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Ends it now; with complete, it first lands on its target and calls back.
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class TweenManager;
  friend class Sequence;
  std::weak_ptr<TweenState> state_;
};

// Tweens played one after another (Append) or together with the last appended (Join).
class Sequence {
 public:
  Sequence();
  Sequence& Append(TweenRef tween);
  Sequence& Join(TweenRef tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  // Starts the sequence; the tweens added are now driven by it alone.
  TweenRef Play();

 private:
  std::shared_ptr<TweenState> state_;
};

namespace tween {

TweenRef MoveTo(Node& node, Vec3 target, float duration);
TweenRef MoveXTo(Node& node, float x, float duration);
TweenRef MoveYTo(Node& node, float y, float duration);
// Arcs to target, rising height units above the straight line.
TweenRef JumpTo(Node& node, Vec3 target, float height, float duration);
TweenRef ScaleTo(Node& node, Vec3 target, float duration);
TweenRef ScaleTo(Node& node, float target, float duration);
// Euler angles in degrees; turns about x and y are drawn as foreshortening.
TweenRef RotateTo(Node& node, Vec3 degrees, float duration);
TweenRef ColorTo(Node& node, Color target, float duration);
// The node's own alpha.
TweenRef FadeTo(Node& node, float alpha, float duration);
// The node's group alpha, which multiplies with every descendant's.
TweenRef GroupFadeTo(Node& node, float alpha, float duration);
// Shakes the position about where it stands, and ends there.
TweenRef Shake(Node& node, float strength, float duration);
// A bare number, handed to onUpdate at each step.
TweenRef Value(float from, float to, float duration, std::function<void(float)> onUpdate);
// The same on owner's clock (real time under a popup), ending quietly when owner is destroyed.
TweenRef Value(Node& owner, float from, float to, float duration, std::function<void(float)> onUpdate);

}  // namespace tween

}  // namespace baize::engine
