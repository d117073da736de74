/*
 * Reads the current world's calendar and converts Unix milliseconds to dates.
 */
#include "shell/app_clock.h"

#include "engine/world.h"

namespace baize::Utility {

engine::DateTime VietnamNow() { return engine::World::Current().Calendar().Now(); }

int64_t VietnamNowTicks() { return engine::World::Current().Calendar().Ticks(); }

engine::DateTime MakeDateTime(int64_t milliSeconds, int utc) {
  using engine::AppClock;
  // A millisecond is 10,000 ticks; 1,000 ms with utc 7 gives 1970-01-01 07:00:01.
  return AppClock::FromTicks(AppClock::kUnixEpochTicks + milliSeconds * 10'000 +
                             utc * 3600 * AppClock::kTicksPerSecond);
}

}  // namespace baize::Utility
