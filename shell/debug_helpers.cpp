#include "shell/debug_helpers.h"

#include <format>

#include "engine/world.h"

namespace baize::Utility {

std::string VectorToString(engine::Vec2 v) { return std::format("({},{})", v.x, v.y); }

std::string VectorToString(engine::Vec3 v) { return std::format("({},{},{})", v.x, v.y, v.z); }

void DebugVector2(engine::Vec2 v) { engine::World::Current().GetLog().Info(VectorToString(v)); }

}  // namespace baize::Utility
