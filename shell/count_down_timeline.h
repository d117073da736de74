// CountDownTimeline: the turn-timer ring. It fills up as the turn's time runs out, from green at
// the start through gold at half time to red at the end, and takes the elapsed time off the
// turn's clock as it goes.
#pragma once

#include <functional>
#include <memory>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "shell/ring_turn_clock.h"
#include "shell/trail_count_down.h"

namespace baize {

class CountDownTimeline : public engine::Component {
 public:
  // ring: the filled image (a sprite with a fill); glare and trail may be absent, or destroyed
  // before the ring is done with them.
  explicit CountDownTimeline(engine::NodeRef ring, engine::Ref<engine::ParticleEmitter> glare = {},
                             engine::Ref<TrailCountDown> trail = {})
      : ring_(std::move(ring)), glare_(std::move(glare)), trail_(std::move(trail)) {}

  // Shows the ring filled as far as the turn has gone and runs it to full at the turn's end,
  // where it stays. A new start ends the run before it.
  void StartCountDown(std::shared_ptr<RingTurnClock> time, int seat);
  void StopCountDown();
  int Seat() const { return seat_; }
  // Hears every fill the ring shows, so that what runs with it moves when it does.
  void OnFill(std::function<void(float fill)> listener) { onFill_ = std::move(listener); }

  // How far along the rim, in canvas units, the fill's front moves at least between two draws:
  // about two pixels of a phone's screen, a slow front that still creeps rather than ticks.
  static constexpr double kRimStep = 2;
  // How often at most the ring is drawn; a quicker front takes longer steps instead. Each draw
  // repaints the ring and all that lies under it, so this is what a waiting seat costs: four a
  // second keep a turn of any length under a hundredth of a core, and still read as a creep.
  static constexpr double kMostDrawsPerSecond = 4;

  static constexpr engine::Color kStartColor = engine::Color::Hex(0x6FD08C);
  static constexpr engine::Color kHalfColor = engine::Color::Hex(0xE8C36A);
  static constexpr engine::Color kEndColor = engine::Color::Hex(0xE2705F);
  static engine::Color ColorAt(float fill);

 private:
  engine::Routine Run(std::shared_ptr<RingTurnClock> time);
  float Fill() const;
  // The seconds between two draws, when fillToGo is left for seconds: a rim step's worth, or
  // the shortest gap the draw rate allows; 0 when the ring has no size to tell.
  double SecondsPerDraw(float fillToGo, float seconds) const;
  void SetFill(float fill);

  engine::NodeRef ring_;
  engine::Ref<engine::ParticleEmitter> glare_;
  engine::Ref<TrailCountDown> trail_;
  engine::RoutineHandle run_;
  std::function<void(float)> onFill_;
  int seat_ = 0;
};

}  // namespace baize
