// AdvanceTextContentSizeFitter: the box behind a one-line label follows its text's width with an
// animation: it grows from nothing when shown, slides to a changed text's width and shrinks to
// nothing when asked. Only the width moves. Its times take the widget's speed and, as every
// frame-update animation does, the table's speed once more.
#pragma once

#include "engine/math.h"
#include "engine/tween.h"
#include "shell/base_ui_controller.h"
#include "tablekit/table_widgets.h"

namespace baize {

class AdvanceTextContentSizeFitter : public BaseUiController, public SpeedWidget {
 public:
  static constexpr float kGrowSeconds = 0.5F;
  static constexpr float kChangeSeconds = 0.25F;
  static constexpr float kFitsWithin = 5;

  // margin: the box's room around the text.
  explicit AdvanceTextContentSizeFitter(engine::Vec2 margin) : margin_(margin) {}
  void SetSpeed(float speed) override { BaseUiController::SetSpeed(speed); }
  void AnimChangeText();
  void AnimDismiss();
  bool Growing() const { return growing_; }

 protected:
  void OnActivated() override;

 private:
  float TextWidth() const;
  float Time(float seconds) const;
  void Animate(float seconds, std::function<float(float)> width, std::function<void()> done = {});
  void SetUp();

  engine::Vec2 margin_;
  engine::Vec2 origin_;
  engine::TweenRef running_;
  bool setUp_ = false;
  bool growing_ = false;
};

}  // namespace baize
