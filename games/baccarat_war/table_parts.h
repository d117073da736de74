// The parts Hi-Lo and Baccarat build alike on their own felts: the result banner at the table's
// place, and a part shown or hidden whether or not the felt has it.
#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "tablekit/game_result_panel.h"

namespace baize {

// The kit's result banner over the table's ui, at that place and scale.
inline GameResultPanel& AddResultBanner(engine::Node& ui, engine::Vec3 at, float scale) {
  engine::Node& result = engine::Node::Instantiate(ui, "prefab/GameResultPanel", "result");
  result.SetLocalPosition(at);
  result.SetLocalScale(scale);
  return result.AddComponent<GameResultPanel>(
      GameResultPanel::Parts{&result.Require("win"), &result.Require("lose"), &result.Require("draw"),
                             &result.Require("winParticle"), &result.Require("winText"), &result.Require("lostText")});
}

inline void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
inline void SetShown(engine::Button* button, bool shown) {
  if (button != nullptr) button->GetNode().SetActive(shown);
}

}  // namespace baize
