// The tap of a template part: its own button when the template gave it one, else a new one.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/widgets.h"

namespace baize {

inline void OnPartTap(engine::Node& part, std::function<void()> action) {
  auto* button = part.GetComponent<engine::Button>();
  if (button == nullptr) button = &part.AddComponent<engine::Button>();
  button->AddOnClick(std::move(action));
}

}  // namespace baize
