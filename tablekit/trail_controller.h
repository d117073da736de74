// BaseTrailController, a glow that orbits the spot the player should act on.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace baize {

// A glow orbiting a point on an ellipse; the angle runs on when it moves to a new spot. It circles
// a few laps to catch the eye, then rests beside the spot until it is sent to another: a table
// waiting on the player draws nothing, which is what keeps a phone's battery.
class BaseTrailController : public engine::Component {
 public:
  // Laps circled each time it is sent to a spot.
  static constexpr float kLaps = 2;

  // The glow is drawn every this many logic steps, its angle advanced by as many steps: the
  // same path at the same speed for a third of the frames.
  static constexpr int kStepsPerDraw = 3;

  BaseTrailController(float a, float b, float step) : a_(a), b_(b), step_(step) {}
  void MoveToPos(const engine::Node& pos);
  void Dismiss() { GetNode().SetActive(false); }
  float Angle() const { return count_; }
  bool Circling() const { return circle_.Running(); }

 protected:
  void Start() override;
  void Awake() override;
  // It circles only while shown, so a dismissed trail keeps nothing running.
  void OnActivated() override { CircleAgain(); }

 private:
  engine::Routine Circle();
  void CircleAgain();
  void Place();

  float a_;
  float b_;
  float step_;  // radians a logic step
  engine::Vec3 center_;
  float count_ = 0;
  int stepsLeft_ = 0;
  engine::RoutineHandle circle_;  // stopped with the node when it is dismissed
};

}  // namespace baize
