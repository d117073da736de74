// CustomSlider: an amount picker of whole chips between a minimum and a maximum, with minus and
// plus buttons that step by a share of the maximum (a twentieth unless the picker says otherwise),
// and the amount shown abbreviated.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/money.h"

namespace baize {

class CustomSlider final : public engine::Component {
 public:
  void Show();
  // Shows the picker on defaultValue, or halfway when that is 0.
  void InitThenShow(const Money& minValue, const Money& maxValue, const Money& defaultValue);
  int64_t GetCurrentValue() const;
  void OnClickMinus();
  void OnClickPlus();
  // The buttons step by maximum / steps from the next range on.
  void SetStepsOfMaximum(int steps) { stepsOfMaximum_ = steps; }
  // A new maximum that keeps the value where it fits; the step follows the new maximum.
  void SetMaximum(const Money& maxValue);
  void SetValue(const Money& value);
  // The slider's sound plays at most once in so many unscaled seconds; 0: at every change.
  void SetSoundGap(double seconds) { soundGap_ = seconds; }
  // Hears every change of the value, by a drag, a button or the code.
  std::function<void(int64_t value)> onChanged;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowAmount();

  engine::Slider* slider_ = nullptr;
  engine::NodeRef currentBetMoneyText_;
  Money stepValue_;
  int stepsOfMaximum_ = 20;
  double soundGap_ = 0;
  double lastSound_ = -1;
};

}  // namespace baize
