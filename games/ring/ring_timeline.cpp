#include "games/ring/ring_timeline.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace baize {

Stud5TimelineController::Stud5TimelineController(engine::Node& ring, engine::Node* spark, float radius)
    : ring_(ring.GetRef()), spark_(spark != nullptr ? spark->GetRef() : engine::NodeRef()), radius_(radius) {
  timeline_ = &ring.AddComponent<CountDownTimeline>(ring_);
}

void Stud5TimelineController::StartCountDown(float curTime, float timeLimit, int seat) {
  seat_ = seat;
  Dismiss();
  auto model = std::make_shared<Stud5TimeCountDownModel>();
  model->CurTime = curTime;
  model->TimeLimit = timeLimit;
  timeline_->StartCountDown(model, seat);
  if (!spark_) return;
  // One turn clockwise over the whole turn, from twelve o'clock, at the fill's front.
  spark_->SetActive(true);
  engine::NodeRef spark = spark_;
  const engine::Vec3 centre = ring_->LocalPosition();
  const float radius = radius_;
  const float from = timeLimit > 0 ? 1 - curTime / timeLimit : 1;
  const auto place = [spark, centre, radius](float turned) {
    if (!spark) return;
    const float angle = turned * 2 * std::numbers::pi_v<float>;
    spark->SetLocalPosition({centre.x + std::sin(angle) * radius, centre.y + std::cos(angle) * radius, 0});
  };
  place(from);
  turn_ = engine::tween::Value(from, 1, timeLimit > 0 ? curTime : 0, place).SetEase(engine::Ease::Linear);
}

void Stud5TimelineController::Dismiss() {
  turn_.Kill();
  timeline_->StopCountDown();
  if (spark_) spark_->SetActive(false);
}

bool Stud5TimelineController::Running() const { return ring_ && ring_->ActiveSelf(); }

}  // namespace baize
