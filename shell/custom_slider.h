// CustomSlider: an amount picker of whole chips between a minimum and a maximum, with minus and
// plus buttons that step by a share of the maximum (a twentieth unless the picker says otherwise),
// and the amount shown abbreviated (or in plain digits).
//
// The amount is money from end to end: the bar's knob only points into the range, and the amount
// is worked out from it in whole chips, so a bankroll past what a float or a 64-bit count holds is
// picked, and its top reached, exactly. A step is cut to whole chips, never rounded.
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/money.h"

namespace baize {

class CustomSlider final : public engine::Component {
 public:
  // The knob stops on whole chips while the range holds no more than this many.
  static constexpr int kMostKnobStops = 10'000;

  // How the picker sounds. By default every change plays the typing sound; a panel that plays
  // its own sounds silences it, and may have the minus and plus play the tap sound.
  struct Sounds {
    bool typingOnChange = true;
    bool tapOnStep = false;
  };

  void Show();
  // Shows the picker on defaultValue, or halfway when that is 0.
  void InitThenShow(const Money& minValue, const Money& maxValue, const Money& defaultValue);
  const Money& GetCurrentValue() const { return value_; }
  const Money& Maximum() const { return max_; }
  void OnClickMinus();
  void OnClickPlus();
  // The buttons step by maximum / steps from the next range on.
  void SetStepsOfMaximum(int steps) { stepsOfMaximum_ = steps; }
  // A new maximum that keeps the value where it fits; the step follows the new maximum.
  void SetMaximum(const Money& maxValue);
  void SetValue(const Money& value);
  void SetSounds(Sounds sounds) { sounds_ = sounds; }
  // The typing sound plays at most once in so many unscaled seconds; 0: at every change.
  void SetSoundGap(double seconds) { soundGap_ = seconds; }
  // The amount in plain whole digits rather than abbreviated.
  void SetPlainAmount(bool plain) { plainAmount_ = plain; }
  // Hears every change of the value, by a drag, a button or the code; byPlayer for the first two.
  std::function<void(const Money& value, bool byPlayer)> onChanged;

 protected:
  void Awake() override;

 private:
  // The whole chips of the range, within it.
  Money Clamp(const Money& value) const;
  void Change(const Money& value, bool byPlayer);
  void PlaceKnob();
  void OnKnobMoved(float stop);
  int KnobStops() const;
  void ShowAmount();
  void PlayTyping();

  engine::Slider* slider_ = nullptr;
  engine::NodeRef currentBetMoneyText_;
  Money min_;
  Money max_;
  Money value_;
  Money stepValue_;
  int stepsOfMaximum_ = 20;
  Sounds sounds_{};
  bool plainAmount_ = false;
  bool placingKnob_ = false;
  double soundGap_ = 0;
  double lastSound_ = -1;
};

}  // namespace baize
