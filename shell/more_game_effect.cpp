/*
 * Pulses the tint of its node, and of the node two levels up if there is one, by moving i_ between
 * 1 and 0 frame by frame.
 */
#include "shell/more_game_effect.h"

namespace baize {

void MoreGameEffect::Start() {
  if (engine::Node* parent = GetNode().Parent(); parent != nullptr && parent->Parent() != nullptr) {
    bar_ = parent->Parent()->GetRef();
  }
  SetUpdating(true);
}

void MoreGameEffect::Update(float frameTime) {
  if (delay_ > 0) {
    // speed_ became -1 when the hold began, so this counts delay_ down from 1 and the hold lasts
    // about a second.
    delay_ += speed_ * frameTime;
    return;
  }
  i_ += speed_ * frameTime;
  if (i_ > 1) {
    speed_ = -1;
    delay_ = 1;
  } else if (i_ < 0) {
    speed_ = 1;
  }
  Paint();
}

void MoreGameEffect::Paint() {
  const engine::Color shade{i_, i_, i_, 1};
  GetNode().SetTint(shade);
  if (engine::Node* bar = bar_.get()) bar->SetTint(shade);
}

void MoreGameEffect::Whiten() { GetNode().SetTint(engine::Color{1, 1, 1, 1}); }

void MoreGameEffect::OnDeactivated() { Whiten(); }
void MoreGameEffect::OnDestroyed() { Whiten(); }

}  // namespace baize
