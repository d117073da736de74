// The switch of a template part: its own toggle when the template gave it one, else a new one, so
// that a table reads and hears a printed switch alike whichever way the template made it.
#pragma once

#include "engine/node.h"
#include "engine/widgets.h"

namespace baize {

inline engine::Toggle& ToggleOf(engine::Node& part) {
  auto* toggle = part.GetComponent<engine::Toggle>();
  return toggle != nullptr ? *toggle : part.AddComponent<engine::Toggle>();
}

}  // namespace baize
