// The tables built whole that nothing in the app opens (Boston 5): no menu row, scene name or
// registry line leads to them. Their tests and the driver's --unopened-tables offer them in place
// of the registry's games, so they can be played, audited and pictured. A table without a scene
// name of its own opens under the identity table's fallback name ("TexasHoldem").
#pragma once

#include <vector>

#include "app/game_registry.h"

namespace baize::drive {

std::vector<app::GameEntry> UnopenedTables();

}  // namespace baize::drive
