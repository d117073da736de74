/*
 * Animates the box's width from the measured width of its first child, leaving the height alone.
 * Growing, following a changed text and shrinking all go through Animate, which kills the running
 * tween first, so two never fight over the size. While growing_ is set, AnimChangeText returns at
 * once.
 */
#include "tablekit/text_box_fitter.h"

#include <cmath>

#include "engine/world.h"
#include "shell/ui_hooks.h"

namespace baize {

namespace {

constexpr double kGrowDelay = 0.05;
constexpr double kMeasureDelay = 0.01;

}  // namespace

void AdvanceTextContentSizeFitter::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  origin_ = GetNode().Size();
}

float AdvanceTextContentSizeFitter::TextWidth() const {
  const engine::Node* text = GetNode().Child(0);
  return text != nullptr ? text->ContentSize().x : 0;
}

float AdvanceTextContentSizeFitter::Time(float seconds) const { return seconds * speed_ * Utility::CurrentGameSpeed(); }

void AdvanceTextContentSizeFitter::Animate(float seconds, std::function<float(float)> width,
                                           std::function<void()> done) {
  running_.Kill();
  // A bare value outlives the box: each step first asks whether the box is still there.
  auto self = engine::MakeRef(*this);
  running_ = engine::tween::Value(0, 1, Time(seconds), [self, width](float p) {
               if (AdvanceTextContentSizeFitter* fitter = self.get()) {
                 fitter->GetNode().SetSize({width(p), fitter->origin_.y});
               }
             }).SetEase(engine::Ease::Linear);
  if (done) {
    running_.OnComplete([self, done = std::move(done)] {
      if (self) done();
    });
  }
}

void AdvanceTextContentSizeFitter::OnActivated() {
  SetUp();
  GetNode().SetSize({0, origin_.y});
  growing_ = true;
  GetWorld().Delays().After(kGrowDelay, GetNode(), [this] {
    // The box may have been hidden during the delay; then no tween starts, and the flag is cleared
    // here instead of on completion.
    if (!GetNode().ActiveInHierarchy()) {
      growing_ = false;
      return;
    }
    // The text is measured anew at each step, so a text that changes during the growth is still
    // met at its final width.
    Animate(kGrowSeconds, [this](float p) { return (TextWidth() + margin_.x) * p; }, [this] { growing_ = false; });
  });
}

void AdvanceTextContentSizeFitter::AnimChangeText() {
  if (growing_ || !GetNode().ActiveInHierarchy()) return;
  GetWorld().Delays().After(kMeasureDelay, GetNode(), [this] {
    // With a margin of 20 and a box of 120, boxText is 100: a text of 104 is within kFitsWithin
    // and moves nothing, while one of 160 slides the box from 120 to 180.
    const float boxText = GetNode().Size().x - margin_.x;
    const float wanted = TextWidth();
    if (std::fabs(wanted - boxText) <= kFitsWithin) return;
    origin_ = {boxText, GetNode().Size().y};
    const float from = boxText;
    Animate(kChangeSeconds, [this, from, wanted](float p) { return margin_.x + from + (wanted - from) * p; });
  });
}

void AdvanceTextContentSizeFitter::AnimDismiss() {
  // Measured once, so a text changed during the shrink doesn't disturb it.
  const float full = TextWidth() + margin_.x;
  Animate(kGrowSeconds, [full](float p) { return (1 - p) * full; });
}

}  // namespace baize
