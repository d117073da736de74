// ChangeLogPanel: the collection's "what's new" panel. Its text is the template's; its second
// button opens the newest game's table, and is there only when this build has that table.
#pragma once

#include "engine/component.h"

namespace baize::app {

class ChangeLogPanel : public engine::Component {
 public:
  void Show();
  void OnClickOK();
  // Opens the newest game, even over its own table.
  void OnClickCheckoutNewGame();

 protected:
  void Awake() override;

 private:
  // One action a showing: the panel's buttons take no taps while it fades out.
  void SetButtonsEnabled(bool enabled);
};

}  // namespace baize::app
