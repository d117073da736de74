// The app clock: UTC + 7 h on every device, so daily resets and stored times agree wherever
// the player is. Never read the device's zone for these.
#pragma once

#include <cstdint>

#include "engine/clock.h"

namespace baize::Utility {

engine::DateTime VietnamNow();
// 100 ns ticks since 0001-01-01 00:00 on the app clock, as times are stored.
int64_t VietnamNowTicks();
// 1970-01-01 00:00:00 plus `milliSeconds`, shifted by `utc` hours.
engine::DateTime MakeDateTime(int64_t milliSeconds, int utc);

}  // namespace baize::Utility
