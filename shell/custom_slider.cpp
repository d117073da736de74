/*
 * Turns knob drags, button taps and calls from code into one whole-chip amount kept between min_
 * and max_. All of them go through Change, which clamps the amount, moves the knob, redraws the
 * text and then tells the listener if the amount differs. The knob's position is derived from the
 * amount, so placing it must not count as a drag; placingKnob_ keeps the two apart.
 */
#include "shell/custom_slider.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/money_text.h"
#include "shell/number_rounding.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {
engine::Button* ButtonOf(engine::Node& node) { return node.GetComponent<engine::Button>(); }
}  // namespace

void CustomSlider::Awake() {
  engine::Node& node = GetNode();
  using Utility::PartKind;
  slider_ = Utility::TemplatePart(node, "slider", PartKind::Slider).GetComponent<engine::Slider>();
  currentBetMoneyText_ = Utility::TemplatePart(node, "amount").GetRef();
  if (auto* minus = ButtonOf(Utility::TemplatePart(node, "minus", PartKind::Button))) {
    minus->AddOnClick([this] { OnClickMinus(); });
  }
  if (auto* plus = ButtonOf(Utility::TemplatePart(node, "plus", PartKind::Button))) {
    plus->AddOnClick([this] { OnClickPlus(); });
  }
  if (slider_ != nullptr) {
    slider_->AddOnValueChanged([this](float stop) {
      if (!placingKnob_) OnKnobMoved(stop);
    });
  }
  PlaceKnob();
}

void CustomSlider::Show() { GetNode().SetActive(true); }

void CustomSlider::InitThenShow(const Money& minValue, const Money& maxValue, const Money& defaultValue) {
  Show();
  // min_ is set before max_, and max_ is held at or above it, because std::clamp in Clamp needs
  // ordered bounds.
  min_ = minValue.Truncate();
  max_ = std::max(min_, maxValue.Truncate());
  stepValue_ = Utility::GetStepValue(maxValue, stepsOfMaximum_);
  // With a range of 100 to 1,000 and a default of 0 the picker opens on (100 + 1,000) / 2 = 550.
  Change(defaultValue.IsZero() ? (minValue + maxValue) / 2 : defaultValue, false);
  PlaceKnob();
}

void CustomSlider::SetValue(const Money& value) { Change(value, false); }

void CustomSlider::SetMaximum(const Money& maxValue) {
  max_ = std::max(min_, maxValue.Truncate());
  stepValue_ = Utility::GetStepValue(maxValue, stepsOfMaximum_);
  Change(value_, false);
  PlaceKnob();
}

Money CustomSlider::Clamp(const Money& value) const { return std::clamp(value.Truncate(), min_, max_); }

void CustomSlider::Change(const Money& value, bool byPlayer) {
  const Money next = Clamp(value);
  const bool changed = next != value_;
  value_ = next;
  // Done even when the amount is unchanged, since the range may have moved under it.
  PlaceKnob();
  ShowAmount();
  if (!changed) return;
  if (sounds_.typingOnChange) PlayTyping();
  if (onChanged) onChanged(value_, byPlayer);
}

// A quick drag would otherwise rattle on every frame.
void CustomSlider::PlayTyping() {
  const double now = GetWorld().GetClock().RealTime();
  // A lastSound_ below 0 means nothing has played yet. With a gap of 0.1 and a sound at 5.00, a
  // change at 5.08 is silent and one at 5.12 plays.
  if (soundGap_ > 0 && lastSound_ >= 0 && now - lastSound_ <= soundGap_) return;
  SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2, 1);
  lastSound_ = now;
}

void CustomSlider::OnClickMinus() {
  if (sounds_.tapOnStep) SoundManager::GetInstance().PlaySoundTap();
  Change(value_ - stepValue_, true);
}

void CustomSlider::OnClickPlus() {
  if (sounds_.tapOnStep) SoundManager::GetInstance().PlaySoundTap();
  Change(value_ + stepValue_, true);
}

// Whole chips while the range is short; beyond, a share of it.
int CustomSlider::KnobStops() const {
  const Money span = max_ - min_;
  return span < kMostKnobStops ? static_cast<int>(span.ToInt64()) : kMostKnobStops;
}

void CustomSlider::PlaceKnob() {
  if (slider_ == nullptr) return;
  const int stops = KnobStops();
  const Money span = max_ - min_;
  // An empty range has no stops, so the knob goes to 0 rather than dividing by zero.
  const Money at = span.IsZero() ? Money(0) : ((value_ - min_) * stops / span).Round();
  placingKnob_ = true;
  slider_->SetRange(0, static_cast<float>(stops), true);
  slider_->SetValue(static_cast<float>(at.ToInt64()));
  placingKnob_ = false;
}

void CustomSlider::OnKnobMoved(float stop) {
  const int stops = KnobStops();
  if (stops <= 0) return;
  const Money at = std::clamp(Money(static_cast<int64_t>(stop)), Money(0), Money(stops));
  // A range of 100 to 50,100 has 10,000 stops, so stop 2,500 gives 100 + 50,000 * 2,500 / 10,000 =
  // 12,600, and the last stop gives max_ itself. Clamp cuts off any fraction.
  Change(min_ + (max_ - min_) * at / stops, true);
}

void CustomSlider::ShowAmount() {
  if (!currentBetMoneyText_) return;
  currentBetMoneyText_->SetText(plainAmount_ ? value_.ToString() : Utility::ConvertToKM(value_));
}

}  // namespace baize
