#include "shell/slot_machine_time_counter_text.h"

#include <algorithm>

#include "shell/slot_machine_time_counter.h"

namespace baize {

namespace {
constexpr int64_t kSecond = engine::AppClock::kTicksPerSecond;
}

SlotMachineTimeCounterText::SlotMachineTimeCounterText(engine::Node* text) {
  if (text != nullptr) text_ = text->GetRef();
}

void SlotMachineTimeCounterText::OnActivated() {
  if (!text_) text_ = GetNode().GetRef();
  Init();
}

// The count-down runs on frames, which stop while the app is away: on return the time left
// is read from the clock again, so the hours spent suspended count.
void SlotMachineTimeCounterText::OnApplicationPause(bool paused) {
  if (!paused && IsActive()) Init();
}

void SlotMachineTimeCounterText::Init() {
  SlotMachineTimeCounter::Init();
  StopAllRoutines();
  StartRoutine(AnimText());
}

engine::Routine SlotMachineTimeCounterText::AnimText() {
  co_await engine::Seconds(1);
  timeSpan_ = SlotMachineTimeCounter::GetTimeSpanLeft();
  while (timeSpan_ > 0) {
    ShowTimeLeft();
    co_await engine::RealSeconds(1);
    timeSpan_ -= kSecond;
    ShowTimeLeft();
  }
  co_await engine::NextFrame();
  SlotMachineTimeCounter::CheckAndReward();
  co_await engine::Seconds(1);
  Init();  // ends this routine and starts the next day's count-down
}

void SlotMachineTimeCounterText::ShowTimeLeft() {
  if (engine::Node* label = text_.get()) label->SetText(FormatTimeLeft(timeSpan_));
}

std::string SlotMachineTimeCounterText::FormatTimeLeft(int64_t ticks) {
  const int64_t seconds = std::max<int64_t>(ticks, 0) / kSecond;
  const std::string minutesAndSeconds = std::to_string(seconds / 60 % 60) + ":" + std::to_string(seconds % 60);
  if (seconds < 3600) return minutesAndSeconds;
  return std::to_string(seconds / 3600) + ":" + minutesAndSeconds;
}

}  // namespace baize
