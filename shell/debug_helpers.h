// Vector texts for the log. The other debug helpers that tables call are kept silent on
// purpose: what they printed was noise, and a table's log must stay readable.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace baize::Utility {

// "(x,y)" and "(x,y,z)", each number in the shortest text that reads back the same: "(1.5,-2)".
std::string VectorToString(engine::Vec2 v);
std::string VectorToString(engine::Vec3 v);
// Writes VectorToString(v) to the log.
void DebugVector2(engine::Vec2 v);

template <class... Args>
void DebugLog(const Args&... /*unused*/) {}
template <class... Args>
void DebugLogError(const Args&... /*unused*/) {}
template <class... Args>
void DebugList(const Args&... /*unused*/) {}
template <class... Args>
void DebugListCardName(const Args&... /*unused*/) {}
inline void DebugSeparateLine() {}
template <class... Args>
void SortList(const Args&... /*unused*/) {}

}  // namespace baize::Utility
