// SlotMachineLightPub: one lamp of the machine's front, lit or unlit, each with its own picture and
// size.
#pragma once

#include "engine/math.h"
#include "engine/node.h"

namespace baize {

class SlotMachineLightPub {
 public:
  static constexpr engine::Vec2 kOnImageSize{48, 48};
  static constexpr engine::Vec2 kOffImageSize{48, 48};

  explicit SlotMachineLightPub(engine::Node& lamp) : lamp_(lamp.GetRef()) {}

  void SwitchOn();
  void SwitchOff();
  bool IsOn() const { return on_; }
  engine::Node* Node() const { return lamp_.get(); }

 private:
  engine::NodeRef lamp_;
  bool on_ = false;
};

}  // namespace baize
