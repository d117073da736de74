/*
 * Keeps the hooks as one singleton of the current engine world.
 */
#include "shell/shell_hooks.h"

#include "engine/world.h"

namespace baize {

ShellHooks& ShellHooks::Get() { return engine::World::Current().Singleton<ShellHooks>(); }

}  // namespace baize
