/*
 * Counts an amount toward its target by adding one fixed step per interval and waiting between
 * steps. The label version supplies callbacks that write text and leaves the counting to the
 * general one. Because the step is rounded, the sum can stop short of the target, so the end
 * callback has to show the final figure.
 */
#include "shell/money_run.h"

#include <algorithm>

#include "shell/money_text.h"

namespace baize::Utility {

namespace {

constexpr float kShortestInterval = 0.05F;
const Money kSmallestStep = *Money::Parse("0.1");

Money StepOf(const Money& start, const Money& end, float interval, float duration) {
  // From 0 to 1000 in 0.7 s at 0.05 s intervals the share is 71.428..., rounded to 71.4, and
  // fourteen steps reach 999.6.
  Money step = ((end - start) * Money::FromFloat(interval / duration)).Round(1);
  // A rise of 0.5 over the same time would round to a step of 0.0 and never move.
  if (end > start && step < kSmallestStep) step = kSmallestStep;
  if (end < start && step > -kSmallestStep) step = -kSmallestStep;
  return step;
}

}  // namespace

engine::Routine RunAnimMoney(Money start, Money endMoney, float duration, std::function<void(const Money&)> running,
                             std::function<void()> onEnd) {
  const float interval = std::min(std::max(duration / 20, kShortestInterval), duration);
  const Money step = StepOf(start, endMoney, interval, duration);
  const bool rising = endMoney > start;
  float elapsed = 0;
  Money current = start;
  while (elapsed < duration) {
    elapsed += interval;
    current += step;
    if (rising ? current > endMoney : current < endMoney) break;
    if (running) running(current);
    co_await engine::Seconds(interval);
  }
  if (onEnd) onEnd();
}

engine::Routine RunAnimMoney(engine::NodeRef label, Money start, Money endMoney, std::string prefix,
                             std::string postFix, float duration) {
  auto show = [label, prefix, postFix](const Money& amount) {
    if (engine::Node* node = label.get()) node->SetText(prefix + ConvertToKM(amount) + postFix);
  };
  co_await RunAnimMoney(start, endMoney, duration, show, [show, endMoney] { show(endMoney.Round(0)); });
}

}  // namespace baize::Utility
