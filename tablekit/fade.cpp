/*
 * Runs group alpha fades so that the newest call on a node wins. The state is a Fading component,
 * which Of adds at first use; In, Out and To each hand it a tween through Replace, which kills the
 * one before.
 */
#include "tablekit/fade.h"

#include "engine/component.h"
#include "engine/tween.h"

namespace baize::Fade {

namespace {

// The fade running on one node.
class Fading final : public engine::Component {
 public:
  void Replace(engine::TweenRef tween, bool hiding) {
    Stop();
    running_ = tween;
    hiding_ = hiding;
  }
  void Stop() {
    running_.Kill();
    hiding_ = false;
  }
  // hiding_ stays true after a hide has run out, so the tween is asked as well.
  bool Hiding() const { return hiding_ && running_.IsActive(); }

 private:
  engine::TweenRef running_;
  bool hiding_ = false;
};

Fading& Of(engine::Node& node) {
  if (auto* fading = node.GetComponent<Fading>()) return *fading;
  return node.AddComponent<Fading>();
}

}  // namespace

void In(engine::Node& node, float seconds, float from) {
  Fading& fading = Of(node);
  fading.Stop();
  node.SetActive(true);
  if (from >= 0) node.SetGroupAlpha(from);
  fading.Replace(engine::tween::GroupFadeTo(node, 1, seconds), false);
}

void Out(engine::Node& node, float seconds, float delay, bool deactivate, std::function<void()> done) {
  Fading& fading = Of(node);
  engine::TweenRef tween = engine::tween::GroupFadeTo(node, 0, seconds);
  // The node may be gone by then, hence the ref; done is called either way.
  tween.SetDelay(delay).OnComplete([ref = node.GetRef(), deactivate, done = std::move(done)] {
    if (ref && deactivate) ref->SetActive(false);
    if (done) done();
  });
  fading.Replace(tween, true);
}

void To(engine::Node& node, float alpha, float seconds) {
  Of(node).Replace(engine::tween::GroupFadeTo(node, alpha, seconds), false);
}

void Stop(engine::Node& node) { Of(node).Stop(); }

bool Hiding(const engine::Node& node) {
  // Asking adds no component: a node that never faded is not hiding.
  const auto* fading = node.GetComponent<Fading>();
  return fading != nullptr && fading->Hiding();
}

}  // namespace baize::Fade
