/*
 * Keeps one set of hooks per world, found through the current world.
 */
#include "stats/stat_hooks.h"

#include "engine/world.h"

namespace baize {

StatHooks& StatHooks::Get() { return engine::World::Current().Singleton<StatHooks>(); }

}  // namespace baize
