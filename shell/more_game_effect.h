// MoreGameEffect: a label (and the bar behind it, two levels up) that pulses: from white to
// black in a second, back in a second, held white for a second, again and again. Its colour
// returns to white when it stops.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class MoreGameEffect : public engine::Component {
 public:
  float Brightness() const { return i_; }

 protected:
  void Start() override;
  void Update(float frameTime) override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  void Paint();
  void Whiten();

  engine::NodeRef bar_;
  float i_ = 1;
  float speed_ = -1;
  float delay_ = 0;
};

}  // namespace baize
