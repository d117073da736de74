// RingTimeline: the turn timer round a ring-game seat's face. The ring fills from
// empty as the turn's time runs out, green, then gold at half time, red at the end, while a
// sparkle runs once round it; it stays full until the seat hides it.
//
// Interface (for the seat):
//   RingTimeline(ring, spark, radius)  ring: the filled sprite; spark: the sparkle
//                                 that runs round it at that radius (may be absent)
//   StartCountDown(curTime, timeLimit, seat)   starts a turn with curTime of timeLimit seconds
//                                 left (the tables pass the whole turn as both)
//   Dismiss()                     hides the ring and stops it
//   Running(), Seat()
#pragma once

#include "engine/component.h"
#include "shell/count_down_timeline.h"

namespace baize {

class RingTimeline : public engine::Component {
 public:
  RingTimeline(engine::Node& ring, engine::Node* spark, float radius);
  void StartCountDown(float curTime, float timeLimit, int seat);
  void Dismiss();
  bool Running() const;
  int Seat() const { return seat_; }

 private:
  engine::NodeRef ring_;
  engine::NodeRef spark_;
  float radius_ = 0;
  CountDownTimeline* timeline_ = nullptr;
  int seat_ = 0;
};

}  // namespace baize
