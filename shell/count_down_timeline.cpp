#include "shell/count_down_timeline.h"

#include <algorithm>
#include <numbers>
#include <variant>

#include "engine/world.h"

namespace baize {

namespace {
constexpr int kGlareParticles = 2;
}  // namespace

// Green at the start of a turn, gold at half time, red at the end, in the table's own hues.
engine::Color CountDownTimeline::ColorAt(float fill) {
  return fill < 0.5F ? engine::Lerp(kStartColor, kHalfColor, 2 * fill)
                     : engine::Lerp(kHalfColor, kEndColor, 2 * fill - 1);
}

void CountDownTimeline::StartCountDown(std::shared_ptr<RingTurnClock> time, int seat) {
  seat_ = seat;
  StopCountDown();
  SetFill(time->timeLimit > 0 ? 1 - time->timeLeft / time->timeLimit : 0);
  if (ring_) ring_->SetActive(true);
  run_ = StartRoutine(Run(std::move(time)));
}

void CountDownTimeline::StopCountDown() {
  if (ring_) ring_->SetActive(false);
  StopRoutine(run_);
}

double CountDownTimeline::SecondsPerDraw(float fillToGo, float seconds) const {
  const float size = ring_ ? std::max(ring_->Size().x, ring_->Size().y) : 0;
  if (size <= 0 || fillToGo <= 0 || seconds <= 0) return 0;
  const double rim = std::numbers::pi * size;
  return std::max(kRimStep / rim * seconds / fillToGo, 1 / kMostDrawsPerSecond);
}

engine::Routine CountDownTimeline::Run(std::shared_ptr<RingTurnClock> time) {
  if (glare_) glare_->Emit(kGlareParticles);
  const engine::Clock& clock = GetWorld().GetClock();
  const double start = clock.GameTime();
  const double end = start + time->timeLeft;
  const float timeLeft = time->timeLeft;
  const float origin = Fill();
  const float xFac = 1 - origin;
  // The ring is redrawn only when the front of its fill has gone a rim step further, and no
  // more often than the draw rate allows: a turn costs a few frames a second, however quick.
  const double every = SecondsPerDraw(xFac, timeLeft);
  double shown = start - clock.FrameTime();  // the first pass counts a step, as every pass did
  while (true) {
    const double now = std::min(clock.GameTime(), end);
    // No time left at all: the turn is over, the ring full.
    const float progress = timeLeft > 0 ? static_cast<float>((now - start) / timeLeft) * xFac : xFac;
    const float fill = origin + progress;
    SetFill(fill);
    if (trail_) trail_->UpdatePos(fill);
    if (ring_) ring_->SetTint(ColorAt(fill));
    if (onFill_) onFill_(fill);
    time->timeLeft -= static_cast<float>(clock.GameTime() - shown);
    shown = clock.GameTime();
    if (now >= end) co_return;
    if (every > engine::Clock::kStep) {
      co_await engine::Seconds(std::min(every, end - now));
    } else {
      co_await engine::NextFrame();
    }
  }
}

float CountDownTimeline::Fill() const {
  const auto* sprite = ring_ ? std::get_if<engine::SpriteVisual>(&ring_->GetVisual()) : nullptr;
  return sprite != nullptr ? sprite->fillAmount : 0;
}

void CountDownTimeline::SetFill(float fill) {
  if (!ring_) return;
  if (auto* sprite = std::get_if<engine::SpriteVisual>(&ring_->GetVisual()); sprite && sprite->fillAmount != fill) {
    std::get<engine::SpriteVisual>(ring_->EditVisual()).fillAmount = fill;
  }
}

}  // namespace baize
