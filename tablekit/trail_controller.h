// BaseTrailController, a glow that orbits the spot the player should act on.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace baize {

// A glow orbiting a point on an ellipse; the angle runs on when it moves to a new spot.
class BaseTrailController : public engine::Component {
 public:
  // The glow is drawn every this many logic steps, its angle advanced by as many steps: the
  // same path at the same speed for a third of the frames of a table waiting on the player,
  // which keeps a waiting table under a hundredth of a core.
  static constexpr int kStepsPerDraw = 3;

  BaseTrailController(float a, float b, float step) : a_(a), b_(b), step_(step) {}
  void MoveToPos(const engine::Node& pos);
  void Dissmiss() { GetNode().SetActive(false); }
  float Angle() const { return count_; }

 protected:
  void Start() override;
  void Awake() override;
  // It circles only while shown, so a dismissed trail keeps nothing running.
  void OnActivated() override { StartRoutine(Circle()); }

 private:
  engine::Routine Circle();
  void Place();

  float a_;
  float b_;
  float step_;  // radians a logic step
  engine::Vec3 center_;
  float count_ = 0;
};

}  // namespace baize
