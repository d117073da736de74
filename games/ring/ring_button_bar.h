// RingButtonBar: the user's action buttons at a ring table, under the right thumb: the
// legal actions of the turn as the server lists them, each call with what it costs ("CALL 40"),
// one gold button (check, else call, else the confirm of a raise), and the raise panel's confirm
// form. A tap takes the bar out of play until it is shown again, so a second tap folds nothing.
// Template: ring/ButtonBar (parts fold, check, call, bet, raise, allIn, confirm, restart).
//
// Interface (for the table):
//   RingButtonBar(raisePanel)
//   SetSpeed(show, hide)
//   ShowButton(actions, callCost, allInAmount)   the turn's buttons
//   ShowConfirmRaise()            the raise panel's form: confirm (the amount on it) beside fold,
//                                 check, call and all in as the turn allowed them
//   ShowLastButtons()             the raise panel closed and the turn's buttons again (its cancel)
//   ShowReStartGameButton()       restart alone
//   DisableAllButton(), Dismiss(hideImmediately)
//   CurrentActions(), IsShown()
//   onAction(action)              a tap: FOLD, CHECK, CALL, BET, RAISE, ALL_IN
//   onConfirm(amount)             the raise panel's amount confirmed
//   onRestart()
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_records.h"

namespace baize {

class RingButtonBar : public engine::Component {
 public:
  explicit RingButtonBar(RingRaisePanel& raisePanel) : raisePanel_(&raisePanel) {}

  void SetSpeed(float show, float hide) {
    showDuration_ = show;
    hideDuration_ = hide;
  }
  void ShowButton(std::vector<RingAction> actions, const Money& callCost = {}, const Money& allInAmount = {});
  void ShowConfirmRaise();
  void ShowLastButtons();
  void ShowReStartGameButton();
  void DisableAllButton();
  void Dismiss(bool hideImmediately);
  const std::vector<RingAction>& CurrentActions() const { return listCurrentActions_; }
  bool IsShown() const { return GetNode().ActiveSelf(); }
  // The part of an action's button.
  engine::Node& ButtonOf(RingAction action) const;
  engine::Node& Confirm() const { return *confirm_; }
  engine::Node& Restart() const { return *restart_; }

  std::function<void(RingAction)> onAction;
  std::function<void(const Money&)> onConfirm;
  std::function<void()> onRestart;

 protected:
  void Awake() override;

 private:
  void Bind(engine::Node& part, std::function<void()> tap);
  void SetInteractable(bool on);
  void Show(engine::Node& part, bool gold);
  bool Has(RingAction action) const;

  RingRaisePanel* raisePanel_;
  engine::Node* fold_ = nullptr;
  engine::Node* check_ = nullptr;
  engine::Node* call_ = nullptr;
  engine::Node* bet_ = nullptr;
  engine::Node* raise_ = nullptr;
  engine::Node* allInButton_ = nullptr;
  engine::Node* confirm_ = nullptr;
  engine::Node* restart_ = nullptr;
  std::vector<RingAction> listCurrentActions_;
  Money callCost_;
  Money allIn_;
  float showDuration_ = 0.2F;
  float hideDuration_ = 0.2F;
};

}  // namespace baize
