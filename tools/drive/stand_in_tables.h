// Stand-in tables: a bare table for every game of the identity table (the felt, the top bar and
// the base every table has), so that the menus can be laid out and played through before the
// real tables are in the build. Only the driver offers them, with --stand-in-tables.
#pragma once

#include <vector>

#include "app/game_registry.h"

namespace baize::drive {

std::vector<app::GameEntry> StandInTables();

}  // namespace baize::drive
