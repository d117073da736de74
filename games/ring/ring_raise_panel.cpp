/*
 * Turns slider moves, plus and minus taps and pot-share taps into one exact bet amount held
 * between two limits. Show sets the limits, the step and the opening amount, so it has to run
 * before the input handlers have a range to work in. Each input then goes through SetValue, which
 * clamps, snaps if asked and ends in ShowValue, where the text, the slider and onChange get the
 * result. The slider is both input and display, and moving_ keeps its own update from coming back
 * as a drag.
 */
#include "games/ring/ring_raise_panel.h"

#include <algorithm>

#include "shell/audio_name.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/number_rounding.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"

namespace baize {

namespace {
constexpr int kStepsOfRange = 20;
// Without a pot limit the range is wider, so its steps are finer; finer still for a large seat.
constexpr int kStepsOfOpenRange = 40;
constexpr int kStepsOfLargeSeat = 50;
constexpr int64_t kRoundedFrom = 11;  // a minimum of 10 or less opens as it is
constexpr int64_t kRounding = 10;
// A name's place here is the index its button hands to PotShare, so the order must match the cases
// there.
constexpr std::array<const char*, 4> kPotButtons = {"quarter", "half", "threeQuarters", "fullPot"};
}  // namespace

void RingRaisePanel::Awake() {
  engine::Node& node = GetNode();
  using Utility::PartKind;
  slider_ = Utility::TemplatePart(node, "slider", PartKind::Slider).GetComponent<engine::Slider>();
  amount_ = &Utility::TemplatePart(node, "amount");
  minus_ = &Utility::TemplatePart(node, "minus", PartKind::Button);
  plus_ = &Utility::TemplatePart(node, "plus", PartKind::Button);
  if (auto* button = minus_->GetComponent<engine::Button>()) button->AddOnClick([this] { OnClickMinus(); });
  if (auto* button = plus_->GetComponent<engine::Button>()) button->AddOnClick([this] { OnClickPlus(); });
  if (auto* cancel = Utility::TemplatePart(node, "cancel", PartKind::Button).GetComponent<engine::Button>()) {
    cancel->AddOnClick([this] {
      // Dismiss clears open_ before the fade-out starts, so a tap on the fading panel does
      // nothing.
      if (open_ && onCancel) onCancel();
    });
  }
  for (size_t i = 0; i < kPotButtons.size(); ++i) {
    potButtons_[i] = &Utility::TemplatePart(node, kPotButtons[i], PartKind::Button);
    if (auto* button = potButtons_[i]->GetComponent<engine::Button>()) {
      button->AddOnClick([this, i] { OnClickPotShare(static_cast<int>(i)); });
    }
  }
  // Closed until a bet or raise is being set.
  node.SetActive(false);
  if (slider_ != nullptr) {
    slider_->SetRange(0, kPositions, true);
    slider_->AddOnValueChanged([this](float position) { OnSlider(position); });
  }
}

void RingRaisePanel::SetOptions(RaisePanelOptions options) {
  options_ = options;
  GetNode().SetProperty("pots", options.potButtons);
  PlaceOnFoot();
}

void RingRaisePanel::SetFoot(engine::Vec2 foot) {
  foot_ = foot;
  PlaceOnFoot();
}

void RingRaisePanel::PlaceOnFoot() {
  if (!foot_) return;
  engine::Node& node = GetNode();
  node.SetLocalPosition({foot_->x, foot_->y + node.ContentSize().y / 2, 0});
}

void RingRaisePanel::Show(const Money& minBet, const Money& maxBet, const Money& potMoney, const Money& stake,
                          const Money& userChips, bool potLimit) {
  engine::Node& node = GetNode();
  open_ = true;
  PlaceOnFoot();
  Fade::In(node, showTime_);
  pot_ = potMoney;
  stake_ = stake;
  currentMinRaise_ = minBet;
  max_ = maxBet;
  // Nobody has bet: the panel opens at the stake. It never opens past the range's end.
  min_ = std::min(minBet.IsZero() ? stake : minBet, max_);
  step_ = StepOf(max_, userChips, potLimit);
  node.SetProperty("low", Utility::ConvertMoneyNormal(min_));
  node.SetProperty("high", Utility::ConvertMoneyNormal(max_));
  minus_->SetActive(options_.plusMinus);
  plus_->SetActive(options_.plusMinus);
  for (size_t i = 0; i < potButtons_.size(); ++i) {
    const Money share = PotShare(static_cast<int>(i));
    // Both bounds are strict: with 400 in the pot, a minimum of 100 and 300 chips, only the half
    // (200) shows.
    potButtons_[i]->SetActive(options_.potButtons && share > minBet && share < userChips);
    potButtons_[i]->SetProperty("detail", Utility::ConvertMoneyNormal(share.Truncate(0)));
  }
  SetValue(options_.roundedOpening ? OpeningAmount(min_, max_) : min_, false);
}

// With a range of 37 to 200, 37 is cut to 30, falls below the minimum and goes up to 40. With an
// end of 40 that would already be the whole stack, so 37 stays.
Money RingRaisePanel::OpeningAmount(const Money& min, const Money& max) {
  const Money whole = min.Truncate(0);
  Money opening = whole;
  if (whole >= kRoundedFrom) {
    Money rounded = (whole / kRounding).Truncate(0) * kRounding;
    if (rounded < min) {
      rounded += kRounding;
      if (rounded >= max) rounded = whole;
    }
    opening = rounded;
  }
  // Lifts a truncated minimum back: 10.5 became 10 and opens at 10.5. The inner max keeps the
  // bounds in order, which std::clamp requires.
  return std::clamp(opening, min, std::max(min, max));
}

Money RingRaisePanel::StepOf(const Money& max, const Money& userChips, bool potLimit) const {
  if (!options_.stepsByLimit || potLimit) return Utility::GetStepValue(max, kStepsOfRange);
  const bool large = userChips > Money(GameSetting::OneMillion);
  return Utility::GetStepValue(max, large ? kStepsOfLargeSeat : kStepsOfOpenRange);
}

Money RingRaisePanel::PotShare(int index) const {
  switch (index) {
    case 0: return pot_ / 4;
    case 1: return pot_ / 2;
    case 2: return pot_ * 3 / 4;
    case 3: return pot_;
    default: return 0;
  }
}

void RingRaisePanel::SetValue(const Money& value, bool snap) {
  value_ = std::clamp(value, min_, max_);
  if (snap) ValidateRaiseSliderValue();
  ShowValue();
}

void RingRaisePanel::ChangeSliderValue(const Money& value) { SetValue(value, options_.snapToSteps); }

// Changes value_ alone; the display and onChange follow only when SetValue calls it. With a
// minimum of 40 and a stake of 10, 65 is 25 over, one whole step of 20 and a rest, so it becomes
// 80, or the range's end if that is lower.
void RingRaisePanel::ValidateRaiseSliderValue() {
  const Money step = stake_ * 2;
  if (value_ < currentMinRaise_) {
    value_ = std::clamp(currentMinRaise_, min_, max_);
    return;
  }
  // A zero step would be a division by zero below, and the range's end is allowed even off the
  // steps.
  if (step <= 0 || value_ >= max_) return;
  const Money over = value_ - currentMinRaise_;
  const Money steps = (over / step).Truncate(0);
  if (steps * step != over) value_ = std::min(max_, currentMinRaise_ + (steps + 1) * step);
}

void RingRaisePanel::OnSlider(float position) {
  if (moving_) return;
  // From 40 to 2000, position 333 gives 652.68, cut to 652, so 692 before any snapping.
  const Money range = max_ - min_;
  const int at = std::clamp(static_cast<int>(position), 0, kPositions);
  // The far end is exactly the seat's chips, whatever the range's size.
  const Money value = at == kPositions ? max_ : min_ + (range * at / kPositions).Truncate(0);
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CHIP_MOVE, 1);
  SetValue(value, options_.snapToSteps);
}

void RingRaisePanel::OnClickMinus() {
  SoundManager::GetInstance().PlaySoundTap();
  // No check at the limit is needed: SetValue stops the amount at min_.
  SetValue(value_ - step_, false);
}

void RingRaisePanel::OnClickPlus() {
  SoundManager::GetInstance().PlaySoundTap();
  SetValue(value_ + step_, false);
}

void RingRaisePanel::OnClickPotShare(int index) {
  SoundManager::GetInstance().PlaySoundTap();
  SetValue(PotShare(index), false);
}

void RingRaisePanel::ShowValue() {
  amount_->SetProperty("text", Utility::ConvertMoneyNormal(GetCurrentRaiseValue()));
  if (slider_ != nullptr) {
    const Money range = max_ - min_;
    const float position =
        range <= 0 ? kPositions : static_cast<float>(((value_ - min_) * kPositions / range).ToDouble());
    // Without the flag, a slider that reports this change would send OnSlider a rounded position,
    // replacing the exact amount and playing the chip sound.
    moving_ = true;
    slider_->SetValue(position);
    moving_ = false;
  }
  if (onChange) onChange(GetCurrentRaiseValue());
}

void RingRaisePanel::Dismiss() {
  open_ = false;
  Fade::Out(GetNode(), hideTime_);
}

}  // namespace baize
