/*
 * Formats vectors as text for the log, building each number through one helper so that both sizes
 * read alike.
 */
#include "shell/debug_helpers.h"

#include <charconv>

#include "engine/world.h"

namespace baize::Utility {

namespace {
// The shortest text that reads back as the same float: "1.5", "-2", "0.1".
std::string Number(float value) {
  char text[32];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the string is built from the start and end pointers.
  return error == std::errc() ? std::string(text, end) : std::string("nan");
}
}  // namespace

std::string VectorToString(engine::Vec2 v) { return "(" + Number(v.x) + "," + Number(v.y) + ")"; }

std::string VectorToString(engine::Vec3 v) { return "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")"; }

void DebugVector2(engine::Vec2 v) { engine::World::Current().GetLog().Info(VectorToString(v)); }

}  // namespace baize::Utility
