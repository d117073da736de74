#include "tablekit/trail_controller.h"

#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace baize {

namespace {
// Beneath the rest of the felt's print: its orbit crosses a spot's name and its stake, and drawn
// above them it would sit on their letters.
constexpr double kUnderThePrint = -1;
}  // namespace

void BaseTrailController::Awake() { GetNode().SetProperty("z", kUnderThePrint); }

void BaseTrailController::Start() { count_ = 0; }

void BaseTrailController::CircleAgain() {
  // A glow that stands still beside its spot has nothing to draw again, nor to wake the table for.
  if (step_ == 0) return;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  stepsLeft_ = static_cast<int>(std::ceil(kLaps * kTurn / std::abs(step_) / kStepsPerDraw));
  if (!circle_.Running()) circle_ = StartRoutine(Circle());
}

engine::Routine BaseTrailController::Circle() {
  // Real steps, as the angle is set per step whatever the time scale.
  while (stepsLeft_ > 0) {
    co_await engine::RealSeconds(kStepsPerDraw * engine::Clock::kStep);
    count_ += step_ * static_cast<float>(kStepsPerDraw);
    Place();
    --stepsLeft_;
  }
}

void BaseTrailController::Place() {
  GetNode().SetLocalPosition({center_.x + a_ * std::cos(count_), center_.y + b_ * std::sin(count_), 0});
}

void BaseTrailController::MoveToPos(const engine::Node& pos) {
  const bool shown = GetNode().ActiveInHierarchy();
  GetNode().SetActive(true);
  center_ = pos.LocalPosition();
  Place();                   // at once around the new spot, not one draw later around the old one
  if (shown) CircleAgain();  // newly shown, it starts circling as it is activated
}

}  // namespace baize
