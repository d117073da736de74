// The speed setting of the ring tables that have one (hold'em, Omaha): the factor a speed level
// gives every wait, and the table's timings at that factor. Five-card stud has no speed setting
// and runs at 1.
#pragma once

#include "games/ring/ring_records.h"

namespace baize {

// Level 0 is the slowest: 2, 1.5, 1 (the default level 2), 0.75, 0.5. Below the default a level
// moves the factor by a half, above it by a quarter.
float RingSpeedFactor(int level);

// Every duration of the timings multiplied by the factor.
RingTimings ScaleTimes(RingTimings times, float factor);

// The timings of the tables dealt with a board, at a speed factor: the ring table's and the
// showdown fan's.
struct BoardTimings : RingTimings {
  float timeMoveCardGroupToMiddleAvatar = 0.25F;

  static BoardTimings At(float speedFactor);
};

}  // namespace baize
