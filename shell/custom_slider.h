// CustomSlider: an amount picker of whole chips between a minimum and a maximum, with minus and
// plus buttons that step by a twentieth of the maximum, and the amount shown abbreviated.
#pragma once

#include <cstdint>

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

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowAmount();

  engine::Slider* slider_ = nullptr;
  engine::NodeRef currentBetMoneyText_;
  Money stepValue_;
};

}  // namespace baize
