// DialogItem: one message box: a message, OK alone or OK and Cancel, an action for each, and an
// optional time after which it closes itself as a cancel.
//
// A showing takes one action only: the first tap (or the self-close) closes the box, and while
// it fades out its buttons take no taps, so two quick taps on OK cannot act twice. The mask
// keeps swallowing taps until the box has gone, so the second tap does not land on the table
// beneath either. A box is free again once its fade has ended and it is inactive.
//
// Its on-closed action runs once per showing however the showing ends: OK, cancel, the
// self-close, Dismiss, being switched off (DialogManager::HideAll) or a new message replacing it.
#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace baize {

class DialogItem final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Fills and shows the box; a box already showing takes the new message, actions and time.
  void SetData(std::string message, float timeHide, Action callback, bool isTwoButton, Action cancelCallback,
               int fontSize);
  // OK: the tap sound, then the OK action, then the box fades out.
  void OnClickOK();
  // Cancel: the tap sound, then OnCancel.
  void OnClickCancel();
  // Closes the box as a cancel: its cancel action, then the fade.
  void OnCancel();
  // Closes the box with neither its OK nor its cancel action.
  void Dismiss();
  // Runs once when this showing ends, after the OK or cancel action. Set after SetData.
  void SetOnClosed(Action closed) { onClosed_ = std::move(closed); }

  // Shown or still fading out: not free for a new message.
  bool IsShown() const;
  // Waiting for a tap or its self-close: a tap now would act.
  bool IsOpen() const { return IsShown() && !closing_; }
  const std::string& Message() const { return message_; }

 protected:
  void Awake() override;
  void OnDeactivated() override;

 private:
  void Close(const Action& action);
  void RunOnClosed();
  void SetButtonsEnabled(bool enabled);
  engine::Routine SelfClose(float seconds);

  engine::NodeRef confirm_;
  engine::NodeRef cancel_;
  std::string message_;
  Action okCallback_;
  Action cancelCallback_;
  Action onClosed_;
  float timeHide_ = 0;
  bool closing_ = false;
  engine::RoutineHandle selfClose_;
};

}  // namespace baize
