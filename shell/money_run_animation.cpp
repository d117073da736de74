/*
 * Drives a label from one amount to another by running a timed count as a routine on this
 * component. UpdateMoneyValue stops the earlier run and starts Run, whose steps go through
 * ShowStep and whose end goes through ShowFinal. Both store what they are given in currentValue_,
 * so reading it mid-run gives the amount reached so far, not the target.
 */
#include "shell/money_run_animation.h"

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/money_run.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "shell/ui_hooks.h"

namespace baize {

namespace {

constexpr double kCoinSpacingSeconds = 0.05;

struct SharedDuration {
  float seconds = MoneyRunAnimation::kDefaultRunDuration;
};

}  // namespace

void MoneyRunAnimation::SetRunDuration(float seconds) {
  engine::World::Current().Singleton<SharedDuration>().seconds = seconds;
}

float MoneyRunAnimation::RunDuration() { return engine::World::Current().Singleton<SharedDuration>().seconds; }

void MoneyRunAnimation::UpdateMoneyValue(const Money& target, bool playSound, engine::Ease /*ease*/,
                                         float /*forcedDuration*/) {
  StopRoutine(run_);
  const Money shown = target.IsNegative() && !allowNegative_ ? Money() : target;
  if (shown != currentValue_) {
    // The old target must move here before it is replaced below. A run from 100 to 200 that is cut
    // at 150 by a new target of 300 counts on from 200.
    currentValue_ = nextValue_;
    nextValue_ = shown;
    if (IsActive()) {
      run_ = StartRoutine(Run(playSound));
      return;
    }
  }
  ShowFinal(shown);
}

void MoneyRunAnimation::UpdateMoneyNoAnim(const Money& value) { ShowFinal(value); }

void MoneyRunAnimation::Inc(const Money& increase) { UpdateMoneyValue(currentValue_ + increase, false); }

void MoneyRunAnimation::IncNoAnim(const Money& increase) { ShowFinal(currentValue_ + increase); }

void MoneyRunAnimation::SetCurrent(const Money& value) {
  currentValue_ = value;
  nextValue_ = value;
}

void MoneyRunAnimation::SetText(std::string text) { Write(std::move(text)); }

engine::Routine MoneyRunAnimation::Run(bool playSound) {
  const engine::Clock& clock = GetWorld().GetClock();
  lastTimePlaySound_ = clock.GameTime();
  auto step = [this, playSound, &clock](const Money& value) {
    // The first step comes in the frame of the update, too soon for a coin.
    if (playSound && clock.GameTime() - lastTimePlaySound_ > kCoinSpacingSeconds) {
      SoundManager::GetInstance().PlaySoundEffect(AudioName::COIN, 1);
      lastTimePlaySound_ = clock.GameTime();
    }
    ShowStep(value);
  };
  // The length is worked out once, as the run begins, so a later change of duration or table speed
  // affects only later runs.
  co_await Utility::RunAnimMoney(currentValue_, nextValue_,
                                 RunDuration() * (followsTableSpeed_ ? Utility::CurrentGameSpeed() : 1.0F), step,
                                 [this] { ShowFinal(nextValue_); });
}

void MoneyRunAnimation::ShowStep(const Money& value) {
  currentValue_ = value;
  Write(value.Round(0).ToString());
}

void MoneyRunAnimation::ShowFinal(const Money& value) {
  // Unlike a step, the end also drops the fraction from the stored value: 99.6 becomes 100.
  currentValue_ = value.Round(0);
  Write(Utility::ConvertMoneyNormal(currentValue_));
}

void MoneyRunAnimation::Write(std::string text) {
  // A referenced label may be gone by the time a step comes; the write is then dropped.
  engine::Node* label = ownLabel_ ? &GetNode() : moneyText_.get();
  if (label != nullptr) label->SetText(std::move(text));
}

}  // namespace baize
