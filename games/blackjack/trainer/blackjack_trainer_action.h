// The value of one strategy-table cell and the three row groups a table and a drill hand fall in.
#pragma once

#include <cstdint>

namespace baize {

enum class BlackjackTrainerAction : int32_t {
  Split = 0,
  Hit = 1,
  Stand = 2,
  DoubleHit = 3,       // double where allowed, else hit
  DoubleStand = 4,     // double where allowed, else stand
  SurrenderHit = 5,    // surrender where offered, else hit
  SurrenderSplit = 6,  // surrender where offered, else split
  SurrenderStand = 7,  // surrender where offered, else stand
  None = 8,            // a chart cell not yet filled
};

enum class BlackjackTrainerPlayerHandKind : int32_t { Hard = 0, Soft = 1, Pair = 2 };

}  // namespace baize
