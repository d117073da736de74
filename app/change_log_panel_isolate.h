// ChangeLogPanelIsolate: a single-game edition's own change log, on its table. It shows a few
// seconds after the table opens, once for each version of the edition's log, and points the
// player to the new option: in the settings of three games, in the rules of the others. It sits
// on a holder that stays active while its view, a child named "view", is hidden.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace baize::app {

// A table's settings or rules panel, which the change log opens at its end.
class ScrollablePanel {
 public:
  virtual ~ScrollablePanel() = default;
  virtual void Show() = 0;
  virtual void ScrollToBottom() = 0;
};

class ChangeLogPanelIsolate : public engine::Component {
 public:
  static constexpr double kShowDelay = 5;
  static constexpr double kScrollDelay = 0.1;

  // The edition's change log on the open table, once it is made.
  static ChangeLogPanelIsolate* Instance();
  // The version of the edition's log; 0 for an edition whose log never shows.
  static int GetVersion();

  // The table's panels; none: the button only closes the log.
  void SetPanels(ScrollablePanel* settingPanel, ScrollablePanel* gameRulePanel);

  void CheckAndShow();
  void OnClickOK();
  void OnClickCheckNewVersion();

 protected:
  void Awake() override;

 private:
  engine::Routine WaitCheckShowNewVersion();

  engine::NodeRef viewObject_;
  ScrollablePanel* settingPanel_ = nullptr;
  ScrollablePanel* gameRulePanel_ = nullptr;
};

}  // namespace baize::app
