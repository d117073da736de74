/*
 * Fetches the hooks from the current world's singletons on each call.
 */
#include "tablekit/table_kit_hooks.h"

#include "engine/world.h"

namespace baize {

TableKitHooks& TableKitHooks::Get() { return engine::World::Current().Singleton<TableKitHooks>(); }

}  // namespace baize
