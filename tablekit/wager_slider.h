// WagerSlider: a stake chosen on a slider in whole chips (baccarat's wager, Red Dog's raise, Ban
// Luck's wager). It shows the amount beside the slider, sounds at most every kSoundGap seconds
// while the player drags, and remembers the share of the range the player last chose: when the
// range changes, the slider stands at that share of the new top, or at the middle when the share
// is below it (or none was chosen). The share is read from the player's moves only, since the
// engine's slider also notifies the clamp a new range makes.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "shell/money.h"

namespace baize::engine {
class Node;
class Slider;
}  // namespace baize::engine

namespace baize {

class WagerSlider : public engine::Component {
 public:
  static constexpr double kSoundGap = 0.1;  // seconds of engine time between two sounds

  struct Parts {
    engine::Slider* slider = nullptr;
    engine::Node* amount = nullptr;  // the amount's label; none: not shown
    // A drag shows the amount as the plain number; an arming still shows it as money text.
    bool plainWhileDragging = false;
  };
  explicit WagerSlider(Parts parts) : parts_(parts) {}

  // A new range, whole chips from minimum to maximum (a maximum below the minimum is the minimum),
  // the slider at the remembered share or the middle; or, when given, at that amount (clamped to
  // the range), the remembered share kept for a later range.
  void SetRange(const Money& minimum, const Money& maximum, std::optional<Money> at = std::nullopt);
  // The slider at the middle of its range, forgetting the share.
  void ShowAtMiddle();
  // The slider at an amount (clamped to the range), as the player's last choice.
  void ShowAt(const Money& amount);
  // The amount shown: a whole number within the range.
  const Money& Amount() const { return amount_; }
  const Money& Minimum() const { return minimum_; }
  const Money& Maximum() const { return maximum_; }
  // The share of the range the player last chose (0 for none).
  double Share() const { return share_; }
  // Called after each change of the amount, by the player or by code.
  void OnChanged(std::function<void(const Money&)> listener) { onChanged_ = std::move(listener); }

  // The middle of a range, in whole chips.
  static Money Middle(const Money& minimum, const Money& maximum);

 protected:
  void Awake() override;

 private:
  void Place(const Money& amount);
  void OnSlider(float value);
  void Show(bool dragged = false);

  Parts parts_;
  Money minimum_ = 1;
  Money maximum_ = 1;
  Money amount_ = 1;
  double share_ = 0;
  double lastSound_ = -1;
  bool placing_ = false;
  std::function<void(const Money&)> onChanged_;
};

// A wager slider on the panel, its bar and its amount the panel's parts of those names.
WagerSlider& AddWagerSlider(engine::Node& panel, std::string_view slider, std::string_view amount,
                            bool plainWhileDragging = false);

}  // namespace baize
