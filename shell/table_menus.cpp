/*
 * Keeps the table's menu hooks as a singleton of the current world.
 */
#include "shell/table_menus.h"

#include "engine/world.h"

namespace baize {

TableMenuHooks& TableMenuHooks::Get() { return engine::World::Current().Singleton<TableMenuHooks>(); }

}  // namespace baize
