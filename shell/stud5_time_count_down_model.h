// Stud5TimeCountDownModel: one turn's clock, shared by the ring table that fills it and the
// count-down that runs it down.
#pragma once

namespace baize {

struct Stud5TimeCountDownModel {
  float CurTime = 0;    // seconds left in the turn  NOLINT(readability-identifier-naming)
  float TimeLimit = 0;  // seconds of the whole turn  NOLINT(readability-identifier-naming)
};

}  // namespace baize
