// ChipBlockPanel: a small pop-up that pictures an amount as a stack of chips, fades in, rises and
// fades out. Every show starts from the panel's own resting place, so shows never climb. Its
// times are fixed.
#pragma once

#include <optional>

#include "tablekit/chip_view.h"

namespace baize {

class ChipBlockPanel : public BaseChipController {
 public:
  static constexpr float kStartAlpha = 0.2F;
  explicit ChipBlockPanel(float jumpHeight) : jumpHeight_(jumpHeight) {}
  void Show(const Money& money);
  void Dismiss() { GetNode().SetActive(false); }
  const ChipStack& Stack() const { return stack_; }

 private:
  engine::Routine AnimShow(Money money);
  float jumpHeight_;
  std::optional<engine::Vec3> rest_;
  ChipStack stack_;
  engine::TweenRef rise_;
};

}  // namespace baize
