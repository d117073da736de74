/*
 * Each tap first locks the whole bar, then reaches the table through a callback, and the bar stays
 * locked until one of the show methods unlocks it. Those methods start from everything hidden and
 * switch on only what they need. The turn's actions and amounts are remembered, so the raise form
 * can be built from them and cancelled back to the same buttons. Awake has to run first, as it
 * finds the parts the other methods use.
 */
#include "games/ring/ring_button_bar.h"

#include <algorithm>

#include "engine/widgets.h"
#include "shell/money_text.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"

namespace baize {

using engine::Node;

void RingButtonBar::Awake() {
  Node& node = GetNode();
  const auto part = [&node](const char* name) { return &Utility::TemplatePart(node, name, Utility::PartKind::Button); };
  fold_ = part("fold");
  check_ = part("check");
  call_ = part("call");
  bet_ = part("bet");
  raise_ = part("raise");
  allInButton_ = part("allIn");
  confirm_ = part("confirm");
  restart_ = part("restart");
  // The callback is looked up at the tap, not here, so the table may set onAction after Awake.
  const auto action = [this](RingAction a) {
    return [this, a] {
      if (onAction) onAction(a);
    };
  };
  Bind(*fold_, action(RingAction::FOLD));
  Bind(*check_, action(RingAction::CHECK));
  Bind(*call_, action(RingAction::CALL));
  Bind(*bet_, action(RingAction::BET));
  Bind(*raise_, action(RingAction::RAISE));
  Bind(*allInButton_, action(RingAction::ALL_IN));
  Bind(*confirm_, [this] {
    if (onConfirm) onConfirm(raisePanel_->GetCurrentRaiseValue());
  });
  Bind(*restart_, [this] {
    if (onRestart) onRestart();
  });
  // The confirm button's label follows the raise panel's amount. The wording depends on the turn:
  // a list holding BET gives "BET ", any other gives "RAISE TO ".
  raisePanel_->onChange = [this](const Money& amount) {
    confirm_->SetProperty("text", (Has(RingAction::BET) ? "BET " : "RAISE TO ") + Utility::ConvertMoneyNormal(amount));
  };
  node.SetActive(false);
}

void RingButtonBar::Bind(Node& part, std::function<void()> tap) {
  auto* button = part.GetComponent<engine::Button>();
  if (button == nullptr) return;
  button->AddOnClick([this, tap = std::move(tap)] {
    // One tap a turn: the bar takes no other until the table shows it again.
    SetInteractable(false);
    SoundManager::GetInstance().PlaySoundTap();
    // The handler runs after the lock, because it may show the bar again and so unlock it; locking
    // afterwards would leave the new buttons dead.
    tap();
  });
}

void RingButtonBar::SetInteractable(bool on) {
  for (Node* part : {fold_, check_, call_, bet_, raise_, allInButton_, confirm_, restart_}) {
    if (auto* button = part->GetComponent<engine::Button>()) button->SetInteractable(on);
  }
}

bool RingButtonBar::Has(RingAction action) const {
  return std::find(listCurrentActions_.begin(), listCurrentActions_.end(), action) != listCurrentActions_.end();
}

Node& RingButtonBar::ButtonOf(RingAction action) const {
  switch (action) {
    case RingAction::FOLD: return *fold_;
    case RingAction::CHECK: return *check_;
    case RingAction::CALL: return *call_;
    case RingAction::BET: return *bet_;
    case RingAction::RAISE: return *raise_;
    case RingAction::ALL_IN: return *allInButton_;
    // An action without a button of its own ends up at restart, so a list given to ShowButton
    // should hold only the six above.
    default: return *restart_;
  }
}

void RingButtonBar::Show(Node& part, bool gold) {
  part.SetActive(true);
  // Written for false as well, so a button that was gold last turn loses it.
  part.SetProperty("gold", gold);
}

// Hides the bar's own node too, so whoever shows a button afterwards must bring the bar back. The
// remembered actions are kept.
void RingButtonBar::DisableAllButton() {
  for (Node* part : {fold_, check_, call_, bet_, raise_, allInButton_, confirm_, restart_}) part->SetActive(false);
  raisePanel_->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

void RingButtonBar::ShowButton(std::vector<RingAction> actions, const Money& callCost, const Money& allInAmount) {
  DisableAllButton();
  // The list is taken by value because ShowLastButtons passes this very member; the copy is
  // complete before it is moved back in.
  listCurrentActions_ = std::move(actions);
  callCost_ = callCost;
  allIn_ = allInAmount;
  SetInteractable(true);
  Fade::In(GetNode(), showDuration_, 0);
  // The main action is the cheapest way on: a free check, else the call.
  const bool canCheck = Has(RingAction::CHECK);
  call_->SetProperty("text", callCost.IsZero() ? std::string("CALL") : "CALL " + Utility::ConvertMoneyNormal(callCost));
  allInButton_->SetProperty(
      "text", allInAmount.IsZero() ? std::string("ALL IN") : "ALL IN " + Utility::ConvertMoneyNormal(allInAmount));
  for (const RingAction action : listCurrentActions_) {
    // With fold, call and raise the call is gold; with fold, check and bet the check is. A list
    // with neither check nor call gets no gold button.
    const bool gold = action == RingAction::CHECK || (action == RingAction::CALL && !canCheck);
    Show(ButtonOf(action), gold);
  }
}

void RingButtonBar::ShowConfirmRaise() {
  DisableAllButton();
  SetInteractable(true);
  GetNode().SetActive(true);
  // Dismiss may have left the group at alpha 0, and this form appears without a fade, so the alpha
  // is set by hand.
  GetNode().SetGroupAlpha(1);
  raisePanel_->GetNode().SetActive(true);
  Show(*confirm_, true);
  for (const RingAction action : listCurrentActions_) {
    // Confirm stands in for bet and raise here, and it is the only gold button.
    if (action == RingAction::BET || action == RingAction::RAISE) continue;
    Show(ButtonOf(action), false);
  }
}

void RingButtonBar::ShowLastButtons() {
  if (raisePanel_->IsOpen()) raisePanel_->Dismiss();
  ShowButton(listCurrentActions_, callCost_, allIn_);
}

void RingButtonBar::ShowReStartGameButton() {
  DisableAllButton();
  SetInteractable(true);
  Fade::In(GetNode(), showDuration_, 0);
  Show(*restart_, true);
}

void RingButtonBar::Dismiss(bool hideImmediately) {
  if (raisePanel_->IsOpen()) raisePanel_->Dismiss();
  if (hideImmediately) {
    GetNode().SetGroupAlpha(0);
    GetNode().SetActive(false);
    return;
  }
  // Out of reach at once; the fade only finishes the look.
  SetInteractable(false);
  Fade::Out(GetNode(), hideDuration_);
}

}  // namespace baize
