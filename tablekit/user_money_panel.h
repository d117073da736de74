// The money labels of a table: the bankroll and the amounts on the bet spots count from the old
// amount to the new one in about ten steps 0.05 s apart; the tap on the bankroll opens bankroll
// management or the refill, and pays the free-chips reward. They show what is booked already;
// only the reward credits the bankroll itself.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "shell/money.h"
#include "shell/ui_hooks.h"
#include "tablekit/table_widgets.h"

namespace baize {

// One counting label. Its text goes to the node's label, or to a template property when named.
class UserMoneyPanel : public engine::Component, public MoneyPanel {
 public:
  static constexpr double kTick = 0.05;

  explicit UserMoneyPanel(std::string property = {}) : property_(std::move(property)) {}

  // Counts from the previous target (not from the value shown mid-count) to nextValue.
  void UpdateMoneyValue(const Money& nextValue, bool isWinMoney) override;
  // Counts on from the latest target by the change, stopping the count under way.
  void Inc(const Money& increasedValue) override;
  // Writes the amount at once; the count's values stay.
  void SetMoney(const Money& money);
  const Money& GetCurrentBetMoney() const { return currentValue_; }
  const Money& Target() const override { return nextValue_; }
  void Show() { GetNode().SetActive(true); }
  void Dismiss() { GetNode().SetActive(false); }
  const std::string& Shown() const { return shown_; }

 private:
  engine::Routine Count(bool isWinMoney);
  void Write(std::string text);

  std::string property_;
  std::string shown_;
  Money step_;
  Money currentValue_;
  Money nextValue_;
};

// A bet amount's label, hidden while the bet is 0.
class UserBetPanel {
 public:
  explicit UserBetPanel(UserMoneyPanel& panel) : panel_(panel) {}
  void Show(const Money& money);
  void Hide() { panel_.Dismiss(); }

 private:
  UserMoneyPanel& panel_;
};

// The tap on the bankroll (on the node of the dock's bankroll tap), and the free chips of the
// refill dialog.
class UserMoneyPanelOnClick : public engine::Component, public MoneyPanelReward {
 public:
  static constexpr double kRewardDelay = 1;
  static Money RewardAmount();

  void OnClick();
  // Shows the free chips; one confirmation pays them once, however often it is tapped.
  void Reward() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroyed() override;

 private:
  engine::Routine AnimReward();
  bool rewarding_ = false;
};

}  // namespace baize
