// RingTurnClock: one seat's turn at a ring table, shared by the table that starts it and the
// turn ring that runs it down.
#pragma once

namespace baize {

struct RingTurnClock {
  float timeLeft = 0;   // seconds left in the turn
  float timeLimit = 0;  // seconds of the whole turn
};

}  // namespace baize
