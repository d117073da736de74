/*
 * Animates values through shared TweenState records: the factories fill in begin and apply,
 * Register hands the record to a world's TweenManager, and Step advances it by a fixed step.
 * Advance uses up the delay, calls begin once, then calls apply with an eased fraction; Complete
 * writes the exact end value and runs onComplete. A Sequence is a TweenState too, and drives its
 * items through the same Advance and Complete. A TweenRef does not keep its tween alive, so its
 * setters do nothing once the tween is gone.
 */
#include "engine/tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/tween_manager.h"
#include "engine/world.h"

namespace baize::engine {

namespace {

constexpr double kTimeEpsilon = 1e-6;

QEasingCurve::Type ToQt(Ease ease) {
  using Q = QEasingCurve;
  // Indexed by the value of Ease, so the order must follow the enumerators. The assertion below
  // compares only the number of entries, not their order.
  static constexpr Q::Type kTypes[] = {
      Q::Linear,    Q::InSine,    Q::OutSine,    Q::InOutSine,    Q::InQuad,    Q::OutQuad,    Q::InOutQuad,
      Q::InCubic,   Q::OutCubic,  Q::InOutCubic, Q::InQuart,      Q::OutQuart,  Q::InOutQuart, Q::InExpo,
      Q::OutExpo,   Q::InOutExpo, Q::InCirc,     Q::OutCirc,      Q::InOutCirc, Q::InBack,     Q::OutBack,
      Q::InOutBack, Q::InElastic, Q::OutElastic, Q::InOutElastic, Q::InBounce,  Q::OutBounce,  Q::InOutBounce,
  };
  static_assert(std::size(kTypes) == static_cast<size_t>(Ease::InOutBounce) + 1, "one curve for every ease");
  return kTypes[static_cast<size_t>(ease)];
}

std::shared_ptr<TweenState> Make(Node* node, double duration) {
  auto state = std::make_shared<TweenState>();
  if (node != nullptr) {
    state->target = node->GetRef();
    // Tells a tween that never had a target from one whose target has died; only the latter is
    // ended early.
    state->hasTarget = true;
  }
  state->duration = std::max(0.0, duration);
  return state;
}

// A tween lives in its target's world; a bare number in the current one.
TweenRef Register(std::shared_ptr<TweenState> state) {
  World& world = state->target ? state->target->GetWorld() : World::Current();
  return TweenRef(world.Tweens().Add(std::move(state)));
}

// A tween of one property of a node: reads the origin at begin, writes origin..target.
template <class T, class Get, class Set>
TweenRef PropertyTween(Node& node, T target, float duration, Get get, Set set) {
  auto state = Make(&node, duration);
  // On the heap because begin writes it and apply, a separate closure, reads it. Filling it at
  // begin rather than here lets a delayed or appended tween start from wherever the node stands by
  // then.
  auto origin = std::make_shared<T>();
  NodeRef ref = node.GetRef();
  state->begin = [ref, origin, get] {
    if (Node* n = ref.get()) *origin = get(*n);
  };
  // Start and End use the stored values instead of Lerp, so rounding cannot leave the node
  // slightly off.
  state->apply = [ref, origin, target, set](float p, TweenPoint point) {
    Node* n = ref.get();
    if (n == nullptr) return;
    set(*n, point == TweenPoint::End ? target : point == TweenPoint::Start ? *origin : Lerp(*origin, target, p));
  };
  return Register(std::move(state));
}

// A position that follows a path from where the node stands when it begins; linear in time,
// and exactly at end(origin) when it ends.
TweenRef PathTween(Node& node, float duration, std::function<Vec3(Vec3, float)> between,
                   std::function<Vec3(Vec3)> end) {
  auto state = Make(&node, duration);
  auto origin = std::make_shared<Vec3>();
  NodeRef ref = node.GetRef();
  state->begin = [ref, origin] {
    if (Node* n = ref.get()) *origin = n->LocalPosition();
  };
  state->apply = [ref, origin, between = std::move(between), end = std::move(end)](float p, TweenPoint point) {
    Node* n = ref.get();
    if (n == nullptr) return;
    n->SetLocalPosition(point == TweenPoint::Between ? between(*origin, p)
                        : point == TweenPoint::End   ? end(*origin)
                                                     : *origin);
  };
  // Set before the tween is handed out, so a SetEase by the caller still replaces it.
  state->ease = Ease::Linear;
  return Register(std::move(state));
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear) return t;
  // Reused from call to call to save building a curve each time, and kept per thread because
  // setType changes it.
  static thread_local QEasingCurve curve;
  curve.setType(ToQt(ease));
  return static_cast<float>(curve.valueForProgress(t));
}

// --- TweenRef ---

TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(0.F, seconds);
  return *this;
}
TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::OnUpdate(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onUpdate = std::move(callback);
  return *this;
}
TweenRef& TweenRef::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    // Zero counts as one loop. A negative number repeats until the tween is killed or its target
    // dies, since Advance only counts towards a positive limit.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}
// With complete set, the end value is written and onComplete runs; otherwise the tween stops where
// it is, without a callback. Either way the manager drops the record at the end of a later or
// current Step.
void TweenRef::Kill(bool complete) {
  auto s = state_.lock();
  if (!s || s->done) return;
  if (complete) {
    TweenManager::Complete(*s);
  } else {
    s->done = true;
  }
}
bool TweenRef::IsActive() const {
  auto s = state_.lock();
  return s && !s->done;
}

// --- Sequence ---

Sequence::Sequence() : state_(std::make_shared<TweenState>()) { state_->isSequence = true; }

// Marking the tween nested makes the manager skip and drop it; from then on the sequence's items
// own it. Appending 0.5 s and then 0.3 s to an empty sequence gives starts of 0 and 0.5 and a
// length of 0.8. The length is read here, so changing the tween afterwards leaves the sequence's
// duration as it was.
Sequence& Sequence::Append(TweenRef tween) {
  if (auto t = tween.state_.lock()) {
    t->nested = true;
    const double start = state_->duration;
    state_->items.push_back({start, t});
    state_->lastAppendStart = start;
    state_->duration = start + t->TotalLength();
  }
  return *this;
}

Sequence& Sequence::Join(TweenRef tween) {
  if (auto t = tween.state_.lock()) {
    t->nested = true;
    // Starts together with the last appended tween, also when an interval was added in between.
    // Beside a 0.5 s tween starting at 0, a joined one of 0.8 s stretches the sequence to 0.8,
    // while one of 0.2 s leaves it at 0.5.
    const double start = state_->lastAppendStart;
    state_->items.push_back({start, t});
    state_->duration = std::max(state_->duration, start + t->TotalLength());
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  state_->duration += std::max(0.F, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // AdvanceSequence walks the callbacks with a single index and stops at the first one not yet
  // due, so they must be stored in order of time.
  state_->callbacks.emplace_back(state_->duration, std::move(callback));
  return *this;
}

// Nested tweens no longer move by themselves, so they stand still unless the sequence is played.
TweenRef Sequence::Play() {
  state_->ease = Ease::Linear;
  return Register(state_);
}

// --- TweenManager ---

std::shared_ptr<TweenState> TweenManager::Add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return state;
}

void TweenManager::Complete(TweenState& s) {
  if (s.done) return;
  if (s.hasTarget && !s.target) {
    s.done = true;  // the target is gone: end quietly, also when completed by hand or by a sequence
    return;
  }
  // A tween completed before its first step must still read its origin: a yoyo may end there, and
  // a path computes its end from it.
  if (!s.begun) {
    s.begun = true;
    if (s.begin) s.begin();
  }
  if (s.isSequence) {
    // Items that are already done return at once. The others finish in the order they were added,
    // so when two set the same property the later one's value stays. Callbacks not yet run follow.
    for (auto& item : s.items) Complete(*item.tween);
    for (; s.nextCallback < s.callbacks.size(); ++s.nextCallback) s.callbacks[s.nextCallback].second();
  } else if (s.apply) {
    // A yoyo with an even number of loops ends where it began: 2 loops go there and back and write
    // Start, while 3 loops write End.
    const bool backwards = s.loopType == LoopType::Yoyo && s.loops > 0 && (s.loops - 1) % 2 == 1;
    s.apply(1, backwards ? TweenPoint::Start : TweenPoint::End);
  }
  // Set before the callback, so that an onComplete which kills its own tween with complete set
  // does not run a second time.
  s.done = true;
  if (s.onComplete) s.onComplete();
}

namespace {

// Gives each started item just the time it has not had yet. With a start of 0.5 and the sequence
// at 0.6, the item's local time is 0.1; if it has played 0.04, it advances by 0.06. Capping local
// time at the item's length keeps it from being driven past its end.
void AdvanceSequence(TweenState& s) {
  for (auto& item : s.items) {
    if (item.tween->done || s.elapsed + kTimeEpsilon < item.start) continue;
    const double local = std::min(s.elapsed - item.start, item.tween->TotalLength());
    TweenManager::Advance(*item.tween, std::max(0.0, local - item.played));
    item.played = std::max(item.played, local);
  }
  while (s.nextCallback < s.callbacks.size() && s.elapsed + kTimeEpsilon >= s.callbacks[s.nextCallback].first) {
    // The index moves on before the call, so a callback that completes its own sequence is not run
    // again.
    s.callbacks[s.nextCallback++].second();
  }
}

}  // namespace

// Returns true once the tween is done. The time beyond the end of the delay goes into the
// animation: with a delay of 0.5 and steps of 0.2, the third step reaches 0.6 and plays the first
// 0.1.
bool TweenManager::Advance(TweenState& s, double dt) {
  if (s.done) return true;
  if (s.hasTarget && !s.target) {
    s.done = true;  // the target is gone: end quietly
    return true;
  }
  if (s.delayElapsed < s.delay) {
    s.delayElapsed += dt;
    if (s.delayElapsed + kTimeEpsilon < s.delay) return false;
    const double leftover = s.delayElapsed - s.delay;
    dt = leftover < kTimeEpsilon ? 0 : leftover;  // rounding must not start it a step early
    s.delayElapsed = s.delay;
  }
  if (!s.begun) {
    s.begun = true;
    if (s.begin) s.begin();
  }
  s.elapsed += dt;
  if (s.isSequence) {
    AdvanceSequence(s);
    if (s.elapsed + kTimeEpsilon >= s.duration) {
      // Also finishes items and callbacks that rounding left just short of the end, before the
      // sequence's own onComplete.
      Complete(s);
      return true;
    }
    return false;
  }
  // A long step can cover several loops: with a duration of 0.5 and 1.2 elapsed, two loops are
  // counted and 0.2 remains for the third.
  while (s.elapsed + kTimeEpsilon >= s.duration) {
    ++s.loopsDone;
    if (s.loops > 0 && s.loopsDone >= s.loops) {
      s.loopsDone = s.loops;
      Complete(s);
      return true;
    }
    s.elapsed = s.duration > 0 ? s.elapsed - s.duration : 0;
    // With no duration the condition above stays true, so an endless tween would never leave the
    // loop; this limits it to one loop per step.
    if (s.duration <= 0) break;
  }
  const bool backwards = s.loopType == LoopType::Yoyo && s.loopsDone % 2 == 1;
  const auto linear = static_cast<float>(s.duration > 0 ? s.elapsed / s.duration : 1);
  // Running backwards mirrors the time before easing: a quarter into an odd loop, the curve is
  // read at 0.75.
  const float p = Evaluate(s.ease, backwards ? 1 - linear : linear);
  if (s.apply) s.apply(p, TweenPoint::Between);
  if (s.onUpdate) s.onUpdate();
  return false;
}

void TweenManager::Step() {
  const double scaled = Clock::kStep * clock_.TimeScale();
  // Tweens made during this pass start with the next one.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because callbacks may add tweens and make the vector reallocate while this one is
    // being advanced.
    auto s = tweens_[i];
    if (s->nested) continue;
    const Node* target = s->target.get();
    // A target in real time ignores the time scale; a tween without a target follows it. Items of
    // a sequence take the sequence's time, whatever their own targets say.
    Advance(*s, target != nullptr && target->InRealTime() ? Clock::kStep : scaled);
  }
  std::erase_if(tweens_, [](const auto& s) { return s->done || s->nested; });
}

void TweenManager::KillAllExceptPersistent(const std::function<bool(const Node&)>& isPersistent) {
  for (auto& s : tweens_) {
    // Tweens without a target count as not persistent and end too. No end value is written and no
    // onComplete runs.
    const Node* target = s->target.get();
    if (!s->hasTarget || target == nullptr || !isPersistent(*target)) s->done = true;
  }
  std::erase_if(tweens_, [](const auto& s) { return s->done; });
}

size_t TweenManager::Count() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->done && !s->nested; }));
}

// --- The tweens ---

namespace tween {

TweenRef MoveTo(Node& node, Vec3 target, float duration) {
  return PropertyTween(
      node, target, duration, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, Vec3 v) { n.SetLocalPosition(v); });
}

namespace {
// One coordinate of the local position; the others stay as they are at each step.
TweenRef MoveAxisTo(Node& node, float Vec3::* axis, float target, float duration) {
  return PropertyTween(
      node, target, duration, [axis](Node& n) { return n.LocalPosition().*axis; },
      [axis](Node& n, float v) {
        // Read afresh at each step so that MoveXTo and MoveYTo can run on one node together; a
        // stored position would undo the other's movement.
        Vec3 p = n.LocalPosition();
        p.*axis = v;
        n.SetLocalPosition(p);
      });
}
}  // namespace

TweenRef MoveXTo(Node& node, float x, float duration) { return MoveAxisTo(node, &Vec3::x, x, duration); }

TweenRef MoveYTo(Node& node, float y, float duration) { return MoveAxisTo(node, &Vec3::y, y, duration); }

TweenRef JumpTo(Node& node, Vec3 target, float height, float duration) {
  return PathTween(
      node, duration,
      [target, height](Vec3 origin, float p) {
        Vec3 v = Lerp(origin, target, p);
        // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so the arc sits on top of the
        // straight line. A height of 50 adds 37.5 at a quarter of the way and 50 at the middle.
        v.y += height * 4 * p * (1 - p);
        return v;
      },
      [target](Vec3 /*origin*/) { return target; });
}

TweenRef ScaleTo(Node& node, Vec3 target, float duration) {
  return PropertyTween(
      node, target, duration, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); });
}

TweenRef ScaleTo(Node& node, float target, float duration) { return ScaleTo(node, Vec3{target, target, 1}, duration); }

TweenRef RotateTo(Node& node, Vec3 degrees, float duration) {
  // Angles are blended as plain numbers, so going from 350 to 10 degrees turns back through 180
  // instead of on through 360.
  return PropertyTween(
      node, degrees, duration, [](Node& n) { return n.LocalEulerAngles(); },
      [](Node& n, Vec3 v) { n.SetLocalEulerAngles(v); });
}

TweenRef ColorTo(Node& node, Color target, float duration) {
  return PropertyTween(
      node, target, duration, [](Node& n) { return n.Tint(); }, [](Node& n, Color c) { n.SetTint(c); });
}

TweenRef FadeTo(Node& node, float alpha, float duration) {
  return PropertyTween(
      node, alpha, duration, [](Node& n) { return n.Alpha(); }, [](Node& n, float a) { n.SetAlpha(a); });
}

TweenRef GroupFadeTo(Node& node, float alpha, float duration) {
  return PropertyTween(
      node, alpha, duration, [](Node& n) { return n.GroupAlpha(); }, [](Node& n, float a) { n.SetGroupAlpha(a); });
}

TweenRef Shake(Node& node, float strength, float duration) {
  // A fixed wobble, fading out: the same every time, and no draw from the game's random source.
  return PathTween(
      node, duration,
      [strength](Vec3 origin, float p) {
        // The swing shrinks evenly: a strength of 10 is down to 5 halfway and 0 at the end, where
        // the second function puts the node back exactly on its origin.
        const float fade = strength * (1 - p);
        const auto phase = static_cast<float>(p * 40.0);
        return origin + Vec3{fade * std::sin(phase * 1.7F), fade * std::cos(phase * 2.3F), 0};
      },
      [](Vec3 origin) { return origin; });
}

namespace {
// Needs no begin, as the starting value is given. With an owner the tween ends quietly when that
// node is destroyed; without one it belongs to the current world and no node's death stops it.
TweenRef ValueOn(Node* owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto state = Make(owner, duration);
  state->apply = [from, to, onUpdate = std::move(onUpdate)](float p, TweenPoint point) {
    if (onUpdate) onUpdate(point == TweenPoint::End ? to : point == TweenPoint::Start ? from : Lerp(from, to, p));
  };
  return Register(std::move(state));
}
}  // namespace

TweenRef Value(float from, float to, float duration, std::function<void(float)> onUpdate) {
  return ValueOn(nullptr, from, to, duration, std::move(onUpdate));
}

TweenRef Value(Node& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  return ValueOn(&owner, from, to, duration, std::move(onUpdate));
}

}  // namespace tween

}  // namespace baize::engine
