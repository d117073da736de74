// LoadingSpinner: the turning sign shown around slow set-up and account requests. Every spinner
// shares one angle, so a new one carries on where the last one stood.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class LoadingSpinner final : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = -296;  // clockwise

  static LoadingSpinner& GetInstance();
  void Show();
  void Hide();

  // The shared angle, about the view axis.
  static float SpinnerZ();

 protected:
  void Awake() override;
  void OnActivated() override { SetUpdating(true); }
  void OnDeactivated() override { SetUpdating(false); }
  void Update(float frameTime) override;

 private:
  engine::NodeRef spinner_;
};

}  // namespace baize
