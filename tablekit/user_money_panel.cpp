/*
 * Drives the counting money labels and the tap on the bankroll. A new amount makes the last target
 * the start, sets a signed step and starts a routine that moves the value towards the target,
 * writing the label at each tick. The bet label uses the same count, but hides at 0. The tap
 * component registers itself as the reward hook while it lives; a reward waits, shows a box, and
 * credits the chips in the box's confirm callback.
 */
#include "tablekit/user_money_panel.h"

#include <memory>

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/bankroll_setting_panel.h"

namespace baize {

namespace {

const Money& SmallestStep() {
  static const Money step = Money::Parse("0.2").value_or(0);
  return step;
}

}  // namespace

void UserMoneyPanel::UpdateMoneyValue(const Money& nextValue, bool isWinMoney) {
  GetNode().SetActive(true);
  // The old target is taken before it is overwritten; the other way round the difference would be
  // 0 and nothing would count.
  currentValue_ = nextValue_;
  nextValue_ = nextValue;
  step_ = (nextValue_ - currentValue_) / 10;
  // A tenth below 1 gives way to a step of 0.2 towards the target: 100 to 150 goes by 5 in ten
  // ticks, 100 to 103 by 0.2 in fifteen.
  if (step_.Abs() < 1) step_ = nextValue_ > currentValue_ ? SmallestStep() : -SmallestStep();
  step_ = step_.Round(1);
  StartRoutine(Count(isWinMoney));
}

void UserMoneyPanel::Inc(const Money& increasedValue) {
  // A count under way would move the same value as the new one. Adding 5 during a count from 100
  // to 120 stops it and counts from 120 to 125.
  if (currentValue_ != nextValue_) StopAllRoutines();
  UpdateMoneyValue(nextValue_ + increasedValue, false);
}

void UserMoneyPanel::SetMoney(const Money& money) { Write(Utility::ConvertMoneyNormal(money)); }

void UserMoneyPanel::Write(std::string text) {
  shown_ = std::move(text);
  if (!property_.empty()) {
    GetNode().SetProperty(property_, shown_);
  } else {
    GetNode().SetText(shown_);
  }
}

// Both directions share the step's sign; two counts at once both end on the latest target.
engine::Routine UserMoneyPanel::Count(bool isWinMoney) {
  if (isWinMoney) SoundManager::PlayKachingSound();
  const bool rising = nextValue_ > currentValue_;
  while (rising ? currentValue_ < nextValue_ : currentValue_ > nextValue_) {
    currentValue_ += step_;
    Write(currentValue_.Round(0).ToString());
    co_await engine::Seconds(kTick);
  }
  // The rounded step can pass the target: 0 to 15.6 goes by 1.6 and reaches 16, so the value is
  // set to the exact amount here.
  currentValue_ = nextValue_;
  co_await engine::NextFrame();
  const Money whole = nextValue_.Round(0);
  Write(Utility::ConvertMoneyNormal(whole));
}

void UserBetPanel::Show(const Money& money) {
  if (money == 0) {
    Hide();
    return;
  }
  panel_.Show();
  panel_.UpdateMoneyValue(money, false);
}

Money UserMoneyPanelOnClick::RewardAmount() { return GameSetting::DEFAULT_ADS_MONEY * 2; }

void UserMoneyPanelOnClick::Awake() {
  if (auto* button = GetNode().GetComponent<engine::Button>()) button->AddOnClick([this] { OnClick(); });
}

void UserMoneyPanelOnClick::Start() { UiHooks::Get().moneyPanelReward = this; }

void UserMoneyPanelOnClick::OnDestroyed() {
  // Clears the hook only while it still points here, so a component registered since then keeps
  // its place.
  if (UiHooks::Get().moneyPanelReward == this) UiHooks::Get().moneyPanelReward = nullptr;
}

void UserMoneyPanelOnClick::OnClick() {
  SoundManager::GetInstance().PlaySoundTap();
  if (UserController::GetInstance().EnableBankroll()) {
    if (BankrollPanel* panel = UiHooks::Get().bankrollPanel) {
      panel->Show(true, false);
    } else {
      BankrollSettingPanel::GetInstance().Show(true, false);
    }
    return;
  }
  DialogManager::ShowDialogClickUserMoneyPanel();
}

void UserMoneyPanelOnClick::Reward() {
  if (rewarding_) return;
  rewarding_ = true;
  StartRoutine(AnimReward());
}

engine::Routine UserMoneyPanelOnClick::AnimReward() {
  co_await engine::Seconds(kRewardDelay);
  // Taps during the wait fold into this reward; once the box is up its own flag pays once, and a
  // box closed without its confirm must not keep later rewards out.
  rewarding_ = false;
  const Money amount = RewardAmount();
  // The box's confirm may come more than once (a double tap): the chips are paid at the first.
  auto paid = std::make_shared<bool>(false);
  // The callback captures no panel, only the amount and the shared flag, so it does not depend on
  // this component still existing.
  DialogManager::Show("You have receive " + amount.ToString(), 0, [paid, amount] {
    if (*paid) return;
    *paid = true;
    Utility::MoveChips(ChipFlow::Gift, amount);
    UserController::GetInstance().IncChipFromFreeBankroll(amount);
    // Sent last, so that a listener reading the bankroll finds the chips already added.
    engine::World::Current().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  });
}

}  // namespace baize
