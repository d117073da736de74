// The tap of a template part: its own button when the template gave it one, else a new one; and
// a listener on every button of a part's tree.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/widgets.h"

namespace baize {

inline engine::Button& ButtonOf(engine::Node& part) {
  auto* button = part.GetComponent<engine::Button>();
  return button != nullptr ? *button : part.AddComponent<engine::Button>();
}

inline void OnPartTap(engine::Node& part, std::function<void()> action) {
  ButtonOf(part).AddOnClick(std::move(action));
}

// Hears a tap on any button under the node as it stands now, beside the buttons' own actions.
inline void OnEveryTapUnder(engine::Node& root, const std::function<void()>& action) {
  if (auto* button = root.GetComponent<engine::Button>()) button->AddOnClick(action);
  for (const auto& child : root.Children()) OnEveryTapUnder(*child, action);
}

}  // namespace baize
