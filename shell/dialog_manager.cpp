/*
 * Puts messages before the player in pooled boxes and runs the flows for a player short of chips.
 * Show passes through GetInstance to GetItem, which reuses a hidden box or makes one. The
 * not-enough-money flows first ask whether bankroll management is on and offer its panel if so;
 * otherwise they put their wording and times in a RefillFlow and leave Refill to pay out or show
 * the run-out offer. The bankroll box stands apart from the pool.
 */
#include "shell/dialog_manager.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/on_demand_panel.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "shell/sound_manager.h"
#include "shell/ui_hooks.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr float kBaccaratEditionScale = 0.5F;
constexpr float kAutoHide = GameSetting::DEFAULT_TIME_AUTO_HIDE_DIALOG;

void Broadcast(std::string_view event) { engine::World::Current().Bus().Broadcast(event); }

}  // namespace

// What the refill flows share: the first free refill of the day, else the run-out offer. The
// wording, the self-close times and what the run-out box's OK does vary.
struct DialogManager::RefillFlow {
  std::string_view unit;  // "chips" or "credits"
  std::string_view runOutMessage;
  // For both self-close times, 0 means that the box stays until it is tapped.
  float refillSelfClose;
  float runOutSelfClose;
  bool runOutTwoButtons;
  Action runOutAction;
};

DialogManager& DialogManager::GetInstance() {
  DialogManager& manager = OnDemandPanel<DialogManager>::Get(ResourceDefine::DIALOG_MANAGER_PATH);
  // Asked on every call, because the answer depends on the scene that is current at that moment.
  if (Utility::IsBaccaratIsolate()) manager.GetNode().SetLocalScale(kBaccaratEditionScale);
  return manager;
}

void DialogManager::Awake() {
  engine::Node& panel = Utility::TemplatePart(GetNode(), "notEnoughMoneyBankrollPanel");
  // This box is not added to items_, so GetItem cannot hand it out and HideAll leaves it alone.
  bankrollPanel_ = &panel.AddComponent<DialogItem>();
  if (auto* freeChips =
          Utility::TemplatePart(panel, "freeChips", Utility::PartKind::Button).GetComponent<engine::Button>()) {
    freeChips->AddOnClick([this] { OnClickFreeChipBankroll(); });
  }
  panel.SetActive(false);
}

DialogItem& DialogManager::Show(std::string message, float timeHide, Action callback, bool isTwoButton,
                                Action cancelCallback, int fontSize) {
  return GetInstance().GetItem(std::move(message), timeHide, std::move(callback), isTwoButton,
                               std::move(cancelCallback), fontSize);
}

DialogItem& DialogManager::GetItem(std::string message, float timeHide, Action callback, bool isTwoButton,
                                   Action cancelCallback, int fontSize) {
  if (fontSize == 0) fontSize = GameSetting::DefaultDialogItemFontSize;
  DialogItem* item = nullptr;
  for (DialogItem* candidate : items_) {
    // A box that is still fading counts as shown, so a new message does not cut its fade short.
    if (!candidate->IsShown()) {
      item = candidate;
      break;
    }
  }
  if (item == nullptr) {
    engine::Node& box = engine::Node::Instantiate(GetNode(), std::string(ResourceDefine::DIALOG_ITEM_PATH));
    box.SetLocalScale(1);
    box.SetLocalPosition({});
    item = &box.AddComponent<DialogItem>();
    items_.push_back(item);
  }
  // The newest message lies on top of the older ones.
  item->GetNode().SetAsLastSibling();
  item->SetData(std::move(message), timeHide, std::move(callback), isTwoButton, std::move(cancelCallback), fontSize);
  return *item;
}

void DialogManager::OpenBankrollPanel() {
  // With no panel registered in the hooks, this does nothing.
  if (BankrollPanel* panel = UiHooks::Get().bankrollPanel) panel->Show(false, false);
}

void DialogManager::ShowNotEnoughMoney(const Money& neededMoney) {
  if (UserController::GetInstance().EnableBankroll()) {
    DialogManager& manager = GetInstance();
    // There is one such box, so a second shortage replaces the text and restarts the timer of the
    // first instead of stacking another box.
    manager.bankrollPanel_->SetData("Not enough chip in your bankroll!\nYou need " + Utility::ConvertToKM(neededMoney) +
                                        " chip.\nOpen bankroll management?",
                                    kAutoHide, OpenBankrollPanel, true, {}, GameSetting::DefaultDialogItemFontSize);
    return;
  }
  Refill({.unit = "chips",
          .runOutMessage = "You have run out of money refill time\nPlease watch an ads to receive chips!",
          .refillSelfClose = kAutoHide,
          .runOutSelfClose = kAutoHide,
          .runOutTwoButtons = false,
          .runOutAction = [] { Broadcast(MessengerDefine::WatchAdsReceiveMoney); }});
}

void DialogManager::ShowNotEnoughMoneyIsolateVideoPoker() {
  if (UserController::GetInstance().EnableBankroll()) {
    Show("Not enough chip in your bankroll, open bankroll management?", kAutoHide, OpenBankrollPanel, true);
    return;
  }
  Refill({.unit = "credits",
          .runOutMessage = "You have run out of credit refill time\nPlease watch an ads to receive credit!",
          .refillSelfClose = 0,
          .runOutSelfClose = 0,
          .runOutTwoButtons = false,
          .runOutAction = [] { Broadcast(MessengerDefine::WatchAdsReceiveMoney); }});
}

void DialogManager::ShowDialogClickUserMoneyPanel() {
  Refill({.unit = "chips",
          .runOutMessage = "You have run out of money refill time\nPlease watch an ads to receive chips!",
          .refillSelfClose = 0,
          .runOutSelfClose = kAutoHide,
          .runOutTwoButtons = true,
          .runOutAction = [] {
            // The reward hook may be unset; OK then grants nothing.
            if (MoneyPanelReward* reward = UiHooks::Get().moneyPanelReward) reward->Reward();
          }});
}

// With an allowance of 3 and 2 refills left, the box reads 1/3 after paying; with none left it
// reads 0/3 and carries the flow's offer instead.
void DialogManager::Refill(const RefillFlow& flow) {
  UserController& user = UserController::GetInstance();
  const std::string allowance = std::to_string(GameSetting::DEFAULT_REFILL_MONEY);
  if (user.TimeRefillMoney() < 1) {
    Show("0/" + allowance + " \n" + std::string(flow.runOutMessage), flow.runOutSelfClose, flow.runOutAction,
         flow.runOutTwoButtons);
    return;
  }
  // If DEFAULT_ADS_MONEY were 1,000 and the last bet 500, the refill would be 3,500.
  const Money amount = GameSetting::DEFAULT_ADS_MONEY * 3 + user.LastBet();
  // Paying and counting come before the box is shown, so the refill does not hang on how the box
  // is closed, and the count in the message below is already the reduced one.
  Utility::MoveChips(ChipFlow::Gift, amount);
  user.TimeRefillMoney(user.TimeRefillMoney() - 1);
  // The chips are in the bankroll already; the table refreshes its panel once the box goes.
  auto refresh = [] { Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds); };
  Show(std::to_string(user.TimeRefillMoney()) + "/" + allowance + " \nYou receive a free refill of " +
           amount.ToString() + " " + std::string(flow.unit),
       flow.refillSelfClose)
      .SetOnClosed(refresh);
}

void DialogManager::OnClickFreeChipBankroll() {
  // IsOpen turns false once the first tap dismisses the box, so a quick second tap cannot send the
  // broadcast twice.
  if (!bankrollPanel_->IsOpen()) return;
  SoundManager::PlayButtonTapSound();
  // Dismiss is used rather than OnClickOK, whose action would open the bankroll panel.
  bankrollPanel_->Dismiss();
  Broadcast(MessengerDefine::WatchAdsReceiveMoney);
}

// Being inactive at once, the boxes count as free for the next GetItem.
void DialogManager::HideAll() {
  for (DialogItem* item : GetInstance().items_) item->GetNode().SetActive(false);
}

}  // namespace baize
