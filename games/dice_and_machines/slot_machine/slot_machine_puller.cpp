/*
 * Builds the lever from an arm and a knob under one scaled rig, and turns a downward drag into a
 * call of the spin callback. The drag itself moves nothing: the pull is a separate routine that
 * steps through the pose table, so whoever handles the spin has to run it. The drag handlers hold
 * this object's address, so it must stay in place while the lever can be dragged.
 */
#include "games/dice_and_machines/slot_machine/slot_machine_puller.h"

#include "engine/widgets.h"
#include "engine/world.h"

namespace baize {

namespace {

// The rig's own origin lies this far from the lever's centre, so that the poses' x of 328 to 344
// stand on the lever's track and the pull's travel is centred on it.
constexpr engine::Vec3 kRigOrigin{-334 * SlotMachinePuller::kLeverScale, 30, 0};
constexpr engine::Vec2 kArmSize{16, 130};
constexpr engine::Vec2 kKnobSize{80, 84};

}  // namespace

// The first pose leaves its scale empty and is flagged to keep the arm's own, since applying the
// zeros would hide the arm. Poses 2 and 10 do scale it to zero, as it passes 90 degrees, and the
// last pose brings it back to full size at the rest position.
const std::array<SlotMachinePuller::Pose, SlotMachinePuller::kPoses>& SlotMachinePuller::Poses() {
  static const std::array<Pose, kPoses> poses{{
      {{328, 0, 0}, {0, 0, 0}, true, {}, {340, 120, 0}},
      {{328, -20, 0}, {0, 20, 0}, false, {1, 0.75F, 10}, {340, 35, 0}},
      {{328, -25, 0}, {90, 0, 0}, false, {0, 0, 0}, {340, -25, 0}},
      {{328, -30, 0}, {180, 20, 0}, false, {1, 0.65F, 1}, {340, -110, 0}},
      {{328, -32.5F, 0}, {180, 25, 0}, false, {1, 0.8F, 1}, {340, -125, 0}},
      {{328, -35, 0}, {180, 25, 0}, false, {1, 1, 1}, {340, -140, 0}},
      {{328, -37.5F, 0}, {180, 25, 0}, false, {1, 1, 1}, {344, -150, 0}},
      {{328, -40, 0}, {180, 25, 0}, false, {1, 1, 1}, {344, -155, 0}},
      {{328, -42.5F, 0}, {180, 25, 0}, false, {1, 1, 1}, {344, -160, 0}},
      {{328, -35, 0}, {130, 25, 0}, false, {1, 1, 1}, {340, -115, 0}},
      {{328, -25, 0}, {90, 0, 0}, false, {0, 0, 0}, {340, -25, 0}},
      {{328, 0, 0}, {0, 0, 0}, false, {1, 1, 1}, {340, 120, 0}},
  }};
  return poses;
}

SlotMachinePuller::SlotMachinePuller(engine::Node& lever, std::function<void()> spin) : spin_(std::move(spin)) {
  engine::Node& rig = engine::Node::Create(lever, "leverRig");
  // The y offset centres the knob's travel on the lever: 120 * 1.5 + 30 = 210 at the top, -160 *
  // 1.5 + 30 = -210 at the bottom.
  rig.SetLocalPosition(kRigOrigin);
  rig.SetLocalScale(kLeverScale);
  // The arm turns about its foot: its rod stands above the pivot node.
  engine::Node& arm = engine::Node::Create(rig, "leverArm");
  engine::Node& rod = engine::Node::Create(arm, "rod", engine::SpriteVisual{"slot_machine/lever_arm", {}, 1, false});
  rod.SetSize(kArmSize);
  // 130 / 2 - 8 = 57, so the rod's foot reaches 8 units below the pivot.
  rod.SetLocalPosition({0, kArmSize.y / 2 - 8, 0});
  engine::Node& knob = engine::Node::Create(rig, "leverKnob", engine::SpriteVisual{"slot_machine/lever_knob"});
  knob.SetSize(kKnobSize);
  arm_ = arm.GetRef();
  knob_ = knob.GetRef();
  SetPose(0);
  auto& drag = lever.AddComponent<engine::Draggable>();
  drag.onBeginDrag = [this](engine::Vec2 at) { OnBeginDrag(at); };
  drag.onEndDrag = [this](engine::Vec2 at) { OnEndDrag(at); };
}

void SlotMachinePuller::OnBeginDrag(engine::Vec2 at) { startDragPosY_ = at.y; }

void SlotMachinePuller::OnEndDrag(engine::Vec2 at) {
  engine::World::Current().GetLog().Info("OnEndDrag");
  float delta = at.y - startDragPosY_;
  if (delta == 0) delta = lastDelta_;
  // Downward, however far: y is up.
  if (delta < 0 && isActive_ && spin_) spin_();
}

void SlotMachinePuller::SetPose(int pose) {
  // The index is not checked: pose must be from 0 to kPoses - 1.
  const Pose& p = Poses()[static_cast<size_t>(pose)];
  if (engine::Node* arm = arm_.get()) {
    arm->SetLocalPosition(p.armPosition);
    arm->SetLocalEulerAngles(p.armRotation);
    if (!p.keepsArmScale) arm->SetLocalScale(p.armScale);
  }
  if (engine::Node* knob = knob_.get()) knob->SetLocalPosition(p.knobPosition);
}

engine::Routine SlotMachinePuller::AnimatePullLevelStupidVersion() {
  for (int pose = 0; pose < kPoses; ++pose) {
    SetPose(pose);
    // No wait follows the last pose, so the pull takes 11 * 0.06 = 0.66 s and ends with the lever
    // at rest.
    if (pose + 1 < kPoses) co_await engine::RealSeconds(kTimePullMachine);
  }
}

}  // namespace baize
