#include "games/ring/ring_button_bar.h"

#include <algorithm>

#include "engine/widgets.h"
#include "shell/money_text.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"

namespace baize {

using engine::Node;

void Stud5ButtonController::Awake() {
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
  const auto action = [this](Stud5Action a) {
    return [this, a] {
      if (onAction) onAction(a);
    };
  };
  Bind(*fold_, action(Stud5Action::FOLD));
  Bind(*check_, action(Stud5Action::CHECK));
  Bind(*call_, action(Stud5Action::CALL));
  Bind(*bet_, action(Stud5Action::BET));
  Bind(*raise_, action(Stud5Action::RAISE));
  Bind(*allInButton_, action(Stud5Action::ALL_IN));
  Bind(*confirm_, [this] {
    if (onConfirm) onConfirm(raisePanel_->GetCurrentRaiseValue());
  });
  Bind(*restart_, [this] {
    if (onRestart) onRestart();
  });
  raisePanel_->onChange = [this](const Money& amount) {
    confirm_->SetProperty("text", (Has(Stud5Action::BET) ? "BET " : "RAISE TO ") + Utility::ConvertMoneyNormal(amount));
  };
  node.SetActive(false);
}

void Stud5ButtonController::Bind(Node& part, std::function<void()> tap) {
  auto* button = part.GetComponent<engine::Button>();
  if (button == nullptr) return;
  button->AddOnClick([this, tap = std::move(tap)] {
    // One tap a turn: the bar takes no other until the table shows it again.
    SetInteractable(false);
    SoundManager::GetInstance().PlaySoundTap();
    tap();
  });
}

void Stud5ButtonController::SetInteractable(bool on) {
  for (Node* part : {fold_, check_, call_, bet_, raise_, allInButton_, confirm_, restart_}) {
    if (auto* button = part->GetComponent<engine::Button>()) button->SetInteractable(on);
  }
}

bool Stud5ButtonController::Has(Stud5Action action) const {
  return std::find(listCurrentActions_.begin(), listCurrentActions_.end(), action) != listCurrentActions_.end();
}

Node& Stud5ButtonController::ButtonOf(Stud5Action action) const {
  switch (action) {
    case Stud5Action::FOLD: return *fold_;
    case Stud5Action::CHECK: return *check_;
    case Stud5Action::CALL: return *call_;
    case Stud5Action::BET: return *bet_;
    case Stud5Action::RAISE: return *raise_;
    case Stud5Action::ALL_IN: return *allInButton_;
    default: return *restart_;
  }
}

void Stud5ButtonController::Show(Node& part, bool gold) {
  part.SetActive(true);
  part.SetProperty("gold", gold);
}

void Stud5ButtonController::DisableAllButton() {
  for (Node* part : {fold_, check_, call_, bet_, raise_, allInButton_, confirm_, restart_}) part->SetActive(false);
  raisePanel_->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

void Stud5ButtonController::ShowButton(std::vector<Stud5Action> actions, const Money& callCost,
                                       const Money& allInAmount) {
  DisableAllButton();
  listCurrentActions_ = std::move(actions);
  callCost_ = callCost;
  allIn_ = allInAmount;
  SetInteractable(true);
  Fade::In(GetNode(), showDuration_, 0);
  // The main action is the cheapest way on: a free check, else the call.
  const bool canCheck = Has(Stud5Action::CHECK);
  call_->SetProperty("text", callCost.IsZero() ? std::string("CALL") : "CALL " + Utility::ConvertMoneyNormal(callCost));
  allInButton_->SetProperty(
      "text", allInAmount.IsZero() ? std::string("ALL IN") : "ALL IN " + Utility::ConvertMoneyNormal(allInAmount));
  for (const Stud5Action action : listCurrentActions_) {
    const bool gold = action == Stud5Action::CHECK || (action == Stud5Action::CALL && !canCheck);
    Show(ButtonOf(action), gold);
  }
}

void Stud5ButtonController::ShowConfirmRaise() {
  DisableAllButton();
  SetInteractable(true);
  GetNode().SetActive(true);
  GetNode().SetGroupAlpha(1);
  raisePanel_->GetNode().SetActive(true);
  Show(*confirm_, true);
  for (const Stud5Action action : listCurrentActions_) {
    if (action == Stud5Action::BET || action == Stud5Action::RAISE) continue;
    Show(ButtonOf(action), false);
  }
}

void Stud5ButtonController::ShowLastButtons() {
  if (raisePanel_->IsOpen()) raisePanel_->Dismiss();
  ShowButton(listCurrentActions_, callCost_, allIn_);
}

void Stud5ButtonController::ShowReStartGameButton() {
  DisableAllButton();
  SetInteractable(true);
  Fade::In(GetNode(), showDuration_, 0);
  Show(*restart_, true);
}

void Stud5ButtonController::Dismiss(bool hideImmediately) {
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
