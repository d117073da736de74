#include "shell/custom_slider.h"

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
    slider_->AddOnValueChanged([this](float) {
      // A quick drag would otherwise rattle on every frame.
      const double now = GetWorld().GetClock().RealTime();
      if (soundGap_ <= 0 || lastSound_ < 0 || now - lastSound_ > soundGap_) {
        SoundManager::GetInstance().PlaySoundEffect(AudioName::KEYBOARD_TYPING2, 1);
        lastSound_ = now;
      }
      ShowAmount();
      if (onChanged) onChanged(GetCurrentValue());
    });
  }
}

void CustomSlider::Start() {
  if (slider_ != nullptr) slider_->SetRange(slider_->Min(), slider_->Max(), true);
}

void CustomSlider::Show() { GetNode().SetActive(true); }

void CustomSlider::InitThenShow(const Money& minValue, const Money& maxValue, const Money& defaultValue) {
  Show();
  if (slider_ == nullptr) return;
  slider_->SetRange(static_cast<float>(minValue.ToDouble()), static_cast<float>(maxValue.ToDouble()), true);
  const Money start = defaultValue.IsZero() ? (minValue + maxValue) / 2 : defaultValue;
  slider_->SetValue(static_cast<float>(start.ToDouble()));
  ShowAmount();
  stepValue_ = Utility::GetStepValue(maxValue, stepsOfMaximum_);
}

void CustomSlider::SetValue(const Money& value) {
  if (slider_ != nullptr) slider_->SetValue(static_cast<float>(value.ToDouble()));
  ShowAmount();
}

void CustomSlider::SetMaximum(const Money& maxValue) {
  if (slider_ == nullptr) return;
  const float value = slider_->Value();
  slider_->SetRange(slider_->Min(), static_cast<float>(maxValue.ToDouble()), true);
  if (slider_->Value() != value) ShowAmount();
  stepValue_ = Utility::GetStepValue(maxValue, stepsOfMaximum_);
}

int64_t CustomSlider::GetCurrentValue() const {
  return slider_ != nullptr ? static_cast<int64_t>(slider_->Value()) : 0;
}

void CustomSlider::OnClickMinus() {
  if (slider_ != nullptr) slider_->SetValue(static_cast<float>((Money(GetCurrentValue()) - stepValue_).ToDouble()));
}

void CustomSlider::OnClickPlus() {
  if (slider_ != nullptr) slider_->SetValue(static_cast<float>((Money(GetCurrentValue()) + stepValue_).ToDouble()));
}

void CustomSlider::ShowAmount() {
  if (currentBetMoneyText_) currentBetMoneyText_->SetText(Utility::ConvertToKM(Money(GetCurrentValue())));
}

}  // namespace baize
