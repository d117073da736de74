// The more-games hint of the collection: a note that points the player to the game menu. OK
// shrinks the note into the menu button and closes it.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class MoreGameGuidePanel : public engine::Component {
 public:
  static constexpr float kShrinkSeconds = 0.65F;
  static constexpr float kShrinkScale = 0.3F;

  void OnClickOK();

 protected:
  void Awake() override;

 private:
  engine::NodeRef panelGuide_;
  engine::NodeRef panelMoreGameButton_;
};

}  // namespace baize

namespace baize::Utility {

// Makes the hint on the function canvas, over the scene's menu button, shows it and stores when.
void ShowMoreGameGuide();

}  // namespace baize::Utility
