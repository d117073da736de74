// DialogManager: the messages put in front of the player, in a pool of message boxes, and the
// flows that run when the bankroll cannot cover a bet or the money panel is tapped: a free
// refill while today's allowance lasts, otherwise the offer to watch for chips, or, with
// bankroll management on, the way to the bankroll panel.
//
// A refill is paid when its box opens. However that box closes (OK, its self-close, a cancel,
// HideAll), it asks the table once to refresh its money panel from the bankroll.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "shell/dialog_item.h"
#include "shell/money.h"

namespace baize {

class DialogManager final : public engine::Component {
 public:
  using Action = DialogItem::Action;

  // Made on first use under the function canvas; every call brings it to the front.
  static DialogManager& GetInstance();

  // A message in a free box of the pool (a new box when all are open). fontSize 0 is the default.
  static DialogItem& Show(std::string message, float timeHide = 0, Action callback = {}, bool isTwoButton = false,
                          Action cancelCallback = {}, int fontSize = 0);
  DialogItem& GetItem(std::string message, float timeHide, Action callback, bool isTwoButton, Action cancelCallback,
                      int fontSize);

  // The tables' flow when the bankroll is short of neededMoney.
  static void ShowNotEnoughMoney(const Money& neededMoney);
  static void ShowNotEnoughMoneyAutoAward(const Money& money) { ShowNotEnoughMoney(money); }
  // The same for video poker, in credits and without the amount.
  static void ShowNotEnoughMoneyIsolateVideoPoker();
  // A tap on the money panel while bankroll management is off.
  static void ShowDialogClickUserMoneyPanel();
  // The free-chips button of the bankroll-management box.
  void OnClickFreeChipBankroll();
  // Every pooled box off at once, without fade or action.
  static void HideAll();

  const std::vector<DialogItem*>& Items() const { return items_; }
  DialogItem& NotEnoughMoneyBankrollPanel() const { return *bankrollPanel_; }

 protected:
  void Awake() override;

 private:
  struct RefillFlow;
  static void Refill(const RefillFlow& flow);
  static void OpenBankrollPanel();

  std::vector<DialogItem*> items_;
  DialogItem* bankrollPanel_ = nullptr;
};

}  // namespace baize
