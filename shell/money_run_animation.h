// MoneyRunAnimation: makes a money label count to a new amount in at most twenty timed steps,
// optionally with a coin sound, and end on the amount in the normal money text.
//
// It writes only its label. During a run the steps show whole chips in plain digits while the
// value keeps its fraction; a new target stops the run and continues from the old target, so a
// cut-short count never runs back. The easing and forced duration that callers pass change
// nothing: every run lasts the shared run duration times the open table's time factor.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "shell/money.h"

namespace baize {

class MoneyRunAnimation final : public engine::Component {
 public:
  static constexpr float kDefaultRunDuration = 0.7F;

  // The label it writes; its own node when none is given.
  explicit MoneyRunAnimation(engine::NodeRef moneyText = {})
      : moneyText_(std::move(moneyText)), ownLabel_(!moneyText_) {}

  void UpdateMoneyValue(const Money& target, bool playSound = false, engine::Ease ease = engine::Ease::Linear,
                        float forcedDuration = 0);
  // Shows the value at once; a run in progress goes on and overwrites it at its next step.
  void UpdateMoneyNoAnim(const Money& value);
  void Inc(const Money& increase);
  void IncNoAnim(const Money& increase);
  // Sets both values without touching the label.
  void SetCurrent(const Money& value);
  void SetText(std::string text);
  const Money& GetCurrentMoneyValue() const { return currentValue_; }
  void SetAllowNegative(bool allow) { allowNegative_ = allow; }
  // A counter outside any table's pace keeps the base length at every table speed.
  void SetFollowsTableSpeed(bool follows) { followsTableSpeed_ = follows; }

  // The base length of every counter's run, in seconds.
  static void SetRunDuration(float seconds);
  static float RunDuration();

 private:
  engine::Routine Run(bool playSound);
  void ShowStep(const Money& value);
  void ShowFinal(const Money& value);
  void Write(std::string text);

  engine::NodeRef moneyText_;
  bool ownLabel_;
  bool allowNegative_ = true;
  bool followsTableSpeed_ = true;
  Money currentValue_;
  Money nextValue_;
  engine::RoutineHandle run_;
  double lastTimePlaySound_ = 0;
};

}  // namespace baize
