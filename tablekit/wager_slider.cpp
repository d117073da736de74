/*
 * Keeps an exact whole stake beside a slider that can only hold a float. Amounts set by code go
 * through Place and the player's drags through OnSlider; both clamp to the range, then Show writes
 * the label and calls the listener. While code moves the slider, placing_ is set, so the slider's
 * own notification is dropped and cannot pass for a drag.
 */
#include "tablekit/wager_slider.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/money_text.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"

namespace baize {

WagerSlider& AddWagerSlider(engine::Node& panel, std::string_view slider, std::string_view amount,
                            bool plainWhileDragging) {
  return panel.AddComponent<WagerSlider>(WagerSlider::Parts{
      .slider = Utility::TemplatePart(panel, slider, Utility::PartKind::Slider).GetComponent<engine::Slider>(),
      .amount = &Utility::TemplatePart(panel, amount),
      .plainWhileDragging = plainWhileDragging});
}

void WagerSlider::Awake() {
  if (parts_.slider != nullptr) parts_.slider->AddOnValueChanged([this](float value) { OnSlider(value); });
}

// A maximum below the minimum counts as the minimum, so the result does not fall under it: 10 to
// 100 gives 55, 10 to 5 gives 10.
Money WagerSlider::Middle(const Money& minimum, const Money& maximum) {
  return ((minimum + std::max(minimum, maximum)) * Money::FromFloat(0.5F)).Round();
}

void WagerSlider::SetRange(const Money& minimum, const Money& maximum, std::optional<Money> at) {
  minimum_ = minimum;
  // Keeps the range in order, which std::clamp requires in Place and OnSlider.
  maximum_ = std::max(minimum, maximum);
  if (parts_.slider != nullptr) {
    placing_ = true;
    parts_.slider->SetRange(static_cast<float>(minimum_.ToDouble()), static_cast<float>(maximum_.ToDouble()), true);
    placing_ = false;
  }
  if (at) {
    Place(*at);
    return;
  }
  const Money middle = Middle(minimum_, maximum_);
  const Money atShare = Money::FromFloat(static_cast<float>(share_ * maximum_.ToDouble())).Truncate();
  // With a range of 10 to 1000 the middle is 505: a share of 0.75 stands at 750, a share of 0.25
  // would be 250 and so gives 505.
  Place(std::max(middle, atShare));
}

void WagerSlider::ShowAtMiddle() {
  share_ = 0;
  Place(Middle(minimum_, maximum_));
}

void WagerSlider::ShowAt(const Money& amount) {
  Place(amount);
  // The share comes from the clamped amount: asking for 500 in a range up to 200 remembers 1, not
  // 2.5. A maximum of 0 leaves the share alone, as there is nothing to divide by.
  if (maximum_ > 0) share_ = amount_.ToDouble() / maximum_.ToDouble();
}

// The slider holds a float, so the amount is kept apart, exact and whole, within the range.
void WagerSlider::Place(const Money& amount) {
  amount_ = std::clamp(amount.Truncate(), minimum_, maximum_);
  if (parts_.slider != nullptr) {
    placing_ = true;
    parts_.slider->SetValue(static_cast<float>(amount_.ToDouble()));
    placing_ = false;
  }
  Show();
}

void WagerSlider::OnSlider(float value) {
  if (placing_) return;
  // Read exactly, not through a 64-bit integer: a twelfth of a large bankroll is far above 2^63.
  amount_ = std::clamp(Money::FromFloat(value).Round(), minimum_, maximum_);
  if (maximum_ > 0) share_ = amount_.ToDouble() / maximum_.ToDouble();
  const double now = GetWorld().GetClock().GameTime();
  // A negative time means no sound yet, so the first drag sounds whatever the clock reads.
  if (lastSound_ < 0 || now - lastSound_ >= kSoundGap) {
    lastSound_ = now;
    SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2, 1);
  }
  Show(true);
}

void WagerSlider::Show(bool dragged) {
  if (parts_.amount != nullptr)
    parts_.amount->SetText(dragged && parts_.plainWhileDragging ? amount_.ToString()
                                                                : Utility::ConvertMoneyNormal(amount_));
  if (onChanged_) onChanged_(amount_);
}

}  // namespace baize
