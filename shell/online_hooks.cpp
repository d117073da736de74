/*
 * Serves the hooks from the current world, so its callers share one set.
 */
#include "shell/online_hooks.h"

#include "engine/world.h"

namespace baize {

OnlineHooks& OnlineHooks::Get() { return engine::World::Current().Singleton<OnlineHooks>(); }

}  // namespace baize
