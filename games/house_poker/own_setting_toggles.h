// A house poker game's own switches on its settings panel, beside the shared ones: each a toggle
// part of the panel's template, bound to the game's handler and marked from the game's own record.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "engine/node.h"

namespace baize {

// Binds the panel's toggle `part` to `click`, making it a toggle item where the template has none;
// a panel without the part binds nothing.
void BindOwnToggle(engine::Node& panel, const char* part, std::function<void()> click);
// Marks each toggle part on or off.
void MarkOwnToggles(const engine::Node& panel, std::initializer_list<std::pair<const char*, bool>> toggles);

}  // namespace baize
