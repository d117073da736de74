/*
 * Fills one message box, waits for a tap or its timer, and closes it with at most one OK or cancel
 * action. SetData opens a showing and clears closing_; Close sets closing_, after which IsOpen is
 * false and later taps, timers and dismissals do nothing until SetData runs again.
 */
#include "shell/dialog_item.h"

#include "engine/widgets.h"
#include "shell/popup_animation.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"

namespace baize {

void DialogItem::Awake() {
  engine::Node& node = GetNode();
  confirm_ = Utility::TemplatePart(node, "confirm", Utility::PartKind::Button).GetRef();
  cancel_ = Utility::TemplatePart(node, "cancel", Utility::PartKind::Button).GetRef();
  if (auto* ok = confirm_->GetComponent<engine::Button>()) ok->AddOnClick([this] { OnClickOK(); });
  if (auto* no = cancel_->GetComponent<engine::Button>()) no->AddOnClick([this] { OnClickCancel(); });
}

void DialogItem::SetData(std::string message, float timeHide, Action callback, bool isTwoButton, Action cancelCallback,
                         int fontSize) {
  // A timer left from the message before would otherwise cancel the new one early.
  StopRoutine(selfClose_);
  engine::Node& node = GetNode();
  message_ = std::move(message);
  node.SetProperty("message", message_);
  node.SetProperty("messageSize", static_cast<int64_t>(fontSize));
  Utility::AnimShow(node);
  closing_ = false;
  SetButtonsEnabled(true);
  okCallback_ = std::move(callback);
  cancelCallback_ = std::move(cancelCallback);
  if (cancel_) cancel_->SetActive(isTwoButton);
  timeHide_ = timeHide;
  // A time of 0 or less starts no timer, so the box waits for a tap.
  if (timeHide_ > 0) selfClose_ = StartRoutine(SelfClose(timeHide_));
}

void DialogItem::OnClickOK() {
  if (!IsOpen()) return;
  SoundManager::PlayButtonTapSound();
  Close(okCallback_);
}

void DialogItem::OnClickCancel() {
  if (!IsOpen()) return;
  SoundManager::PlayButtonTapSound();
  OnCancel();
}

void DialogItem::OnCancel() {
  if (IsOpen()) Close(cancelCallback_);
}

void DialogItem::Dismiss() {
  if (IsOpen()) Close({});
}

bool DialogItem::IsShown() const { return GetNode().ActiveSelf(); }

void DialogItem::Close(const Action& action) {
  closing_ = true;
  SetButtonsEnabled(false);
  StopRoutine(selfClose_);
  // Moved out first: the action may fill this very box again.
  Action run = action;
  // OnClickOK and OnCancel pass these members by reference, so clearing them before the copy above
  // would leave nothing to run.
  okCallback_ = {};
  cancelCallback_ = {};
  // The hide starts before the action runs, so if the action calls SetData on this box, its
  // AnimShow comes last.
  Utility::AnimHide(GetNode());
  if (run) run();
}

void DialogItem::SetButtonsEnabled(bool enabled) {
  for (const engine::NodeRef& part : {confirm_, cancel_}) {
    if (auto* button = part ? part->GetComponent<engine::Button>() : nullptr) button->SetInteractable(enabled);
  }
}

engine::Routine DialogItem::SelfClose(float seconds) {
  co_await engine::Seconds(seconds);
  OnCancel();
}

}  // namespace baize
