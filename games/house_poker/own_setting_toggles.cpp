/*
 * Wires a game's extra switches by part name: one call binds the click, the other sets the shown
 * state from the values passed in.
 */
#include "games/house_poker/own_setting_toggles.h"

#include <utility>

#include "engine/widgets.h"
#include "tablekit/setting_panel.h"

namespace baize {

void BindOwnToggle(engine::Node& panel, const char* part, std::function<void()> click) {
  BindSettingToggle(panel.Find(part), std::move(click));
}

void MarkOwnToggles(const engine::Node& panel, std::initializer_list<std::pair<const char*, bool>> toggles) {
  if (panel.TemplatePending()) return;  // marked as the panel first shows
  for (const auto& [part, on] : toggles) {
    const engine::Node* node = panel.Find(part);
    // A part that is absent or has no toggle item is skipped without an error.
    if (auto* item = node != nullptr ? node->GetComponent<SettingPanelToggleItem>() : nullptr) item->DoChoosen(on);
  }
}

}  // namespace baize
