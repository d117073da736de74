/*
 * Hangs a hint marker on a dock button and toggles a table's markers to match the buttons it
 * advises. Activation drives the hop: showing a marker starts its jump from where it stands,
 * hiding it ends the jump and puts it back.
 */
#include "games/house_poker/dock_hint.h"

#include <algorithm>
#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "shell/game_identity.h"
#include "tablekit/setting_panel.h"

namespace baize {

namespace {

constexpr float kHopHeight = 10;

// A small jump a second, only while the marker is shown: a hidden one bouncing would keep the
// table drawing every frame while it waits.
class HintHop final : public engine::Component {
 protected:
  void OnActivated() override {
    home_ = GetNode().LocalPosition();
    hop_ = engine::tween::JumpTo(GetNode(), home_, kHopHeight, 1).SetLoops(-1);
  }
  void OnDeactivated() override {
    if (!hop_.IsActive()) return;
    hop_.Kill();
    // A jump can be cut off in midair. Without this reset the next activation would take the
    // raised position as home, and the marker would drift.
    GetNode().SetLocalPosition(home_);
  }

 private:
  engine::Vec3 home_;
  engine::TweenRef hop_;
};

}  // namespace

engine::Node& AddDockHint(engine::Node& button, bool hops) {
  engine::Node& hint = engine::Node::Instantiate(button, "kit/Pill", "hint");
  hint.SetProperty("text", std::string("\u25BC"));
  hint.SetProperty("textColor", std::string("#E8C36A"));
  hint.SetProperty("minWidth", 64);
  hint.SetLocalPosition({0, 85, 0});
  hint.SetActive(false);
  if (hops) hint.AddComponent<HintHop>();
  return hint;
}

bool DockHintsOffered(const BaseSettingShowHintPanel* settings) {
  return !Utility::IsAllInOneApp() && settings != nullptr && settings->EnableTrainMode();
}

void ShowDockHints(std::span<engine::Node* const> hints, const std::vector<engine::Button*>& advised) {
  for (engine::Node* hint : hints) {
    if (hint == nullptr) continue;
    // A marker belongs to a button when its parent is that button's node, as AddDockHint creates
    // it. An empty list matches nothing, which is how HideDockHints hides them all.
    const bool shown = std::ranges::any_of(advised, [hint](const engine::Button* button) {
      return button != nullptr && &button->GetNode() == hint->Parent();
    });
    hint->SetActive(shown);
  }
}

}  // namespace baize
