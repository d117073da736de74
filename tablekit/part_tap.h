// The tap of a template part: its own button when the template gave it one, else a new one.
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

}  // namespace baize
