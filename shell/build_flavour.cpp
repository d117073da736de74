/*
 * Keeps one BuildFlavour per world, as the world's singleton.
 */
#include "shell/build_flavour.h"

#include "engine/world.h"

namespace baize {

BuildFlavour& BuildFlavour::Get() { return engine::World::Current().Singleton<BuildFlavour>(); }

}  // namespace baize
