/*
 * Runs a turn's countdown by handing a fresh clock to the timeline component it adds on the ring's
 * node, and moves the spark from that timeline's fill callback. Each start dismisses the turn
 * before it, so a restart in mid-count begins from a stopped ring.
 */
#include "games/ring/ring_timeline.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace baize {

RingTimeline::RingTimeline(engine::Node& ring, engine::Node* spark, float radius)
    : ring_(ring.GetRef()), spark_(spark != nullptr ? spark->GetRef() : engine::NodeRef()), radius_(radius) {
  timeline_ = &ring.AddComponent<CountDownTimeline>(ring_);
}

void RingTimeline::StartCountDown(float curTime, float timeLimit, int seat) {
  seat_ = seat;
  Dismiss();
  auto model = std::make_shared<RingTurnClock>();
  model->timeLeft = curTime;
  model->timeLimit = timeLimit;
  timeline_->OnFill({});
  if (spark_) {
    // One turn clockwise over the whole turn, from twelve o'clock, at the fill's front: it moves
    // when the ring is redrawn.
    spark_->SetActive(true);
    // The callback captures copies rather than this component, and tests the node before moving
    // it.
    engine::NodeRef spark = spark_;
    const engine::Vec3 centre = ring_->LocalPosition();
    const float radius = radius_;
    timeline_->OnFill([spark, centre, radius](float turned) {
      if (!spark) return;
      // With turned at 0.25 the angle is a quarter turn, sine 1 and cosine 0, which puts the spark
      // at three o'clock.
      const float angle = turned * 2 * std::numbers::pi_v<float>;
      spark->SetLocalPosition({centre.x + std::sin(angle) * radius, centre.y + std::cos(angle) * radius, 0});
    });
  }
  timeline_->StartCountDown(model, seat);
}

void RingTimeline::Dismiss() {
  timeline_->StopCountDown();
  if (spark_) spark_->SetActive(false);
}

bool RingTimeline::Running() const { return ring_ && ring_->ActiveSelf(); }

}  // namespace baize
