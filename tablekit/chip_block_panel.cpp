#include "tablekit/chip_block_panel.h"

#include "tablekit/fade.h"

namespace baize {

void ChipBlockPanel::Show(const Money& money) {
  GetNode().SetActive(true);
  StopAllRoutines();
  StartRoutine(AnimShow(money));
}

engine::Routine ChipBlockPanel::AnimShow(Money money) {
  engine::Node& node = GetNode();
  rise_.Kill();
  // The resting place is where the panel stands before its first rise; a hidden panel starts
  // only when first shown, so it is taken here.
  if (!rest_) rest_ = node.LocalPosition();
  node.SetLocalPosition(*rest_);
  node.SetGroupAlpha(kStartAlpha);
  Reset();
  stack_ = AddChipAtPos({0, 0, 0}, money);
  Fade::In(node, 0.5F);
  co_await engine::Seconds(0.75);
  rise_ = engine::tween::MoveTo(node, {rest_->x, rest_->y + jumpHeight_, rest_->z}, 1);
  co_await engine::Seconds(0.75);
  Fade::To(node, 0, 1);
  co_await engine::Seconds(1);
  node.SetActive(false);
}

}  // namespace baize
