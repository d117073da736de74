// SlotMachinePuller: the lever at the machine's side. A drag that ends lower than it began asks
// for a spin while the lever is active; the spin then plays the pull, twelve poses of the arm and
// the knob, each held a moment.
#pragma once

#include <array>
#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace baize {

class SlotMachinePuller {
 public:
  // The lever is drawn at this size over the pose units, which are those of a 280-unit pull.
  static constexpr float kLeverScale = 1.5F;
  static constexpr float kTimePullMachine = 0.06F;  // each pose, in seconds
  static constexpr int kPoses = 12;

  struct Pose {
    engine::Vec3 armPosition;
    engine::Vec3 armRotation;
    bool keepsArmScale;
    engine::Vec3 armScale;
    engine::Vec3 knobPosition;
  };
  static const std::array<Pose, kPoses>& Poses();

  // lever: the drag area, whose centre the poses are given about; spin: asked by a downward drag.
  SlotMachinePuller(engine::Node& lever, std::function<void()> spin);

  void SetActive(bool active) { isActive_ = active; }
  bool IsActive() const { return isActive_; }
  engine::Routine AnimatePullLevelStupidVersion();
  void SetPose(int pose);

  engine::Node* Arm() const { return arm_.get(); }
  engine::Node* Knob() const { return knob_.get(); }

 private:
  void OnBeginDrag(engine::Vec2 at);
  void OnEndDrag(engine::Vec2 at);

  engine::NodeRef arm_;
  engine::NodeRef knob_;
  std::function<void()> spin_;
  bool isActive_ = true;
  float startDragPosY_ = 0;
  // Used when a drag ends where it began: never set, so such a drag asks nothing.
  float lastDelta_ = 0;
};

}  // namespace baize
