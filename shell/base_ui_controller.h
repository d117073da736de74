// BaseUiController: the base of canvas widgets that animate, with the factor their animation
// times are multiplied by.
#pragma once

#include "engine/component.h"

namespace baize {

class BaseUiController : public engine::Component {
 public:
  virtual void SetSpeed(float speed) { speed_ = speed; }
  float Speed() const { return speed_; }

 protected:
  float speed_ = 1;
};

}  // namespace baize
