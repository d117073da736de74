// The daily award: 30 free slot tickets and a fresh allowance of free refills, due at 07:00
// on the app clock of the day after the last award. It keeps the time of the last award in the
// store as six numbers, "2024,5,10,7,0,3", which are app-clock fields whatever the device's zone.
#pragma once

#include <cstdint>

#include "engine/clock.h"

namespace baize {

class SlotMachineTimeCounter {
 public:
  // Stands in for a time when nothing was ever awarded.
  static constexpr engine::DateTime kStartTime{2018, 2, 9, 7, 0, 0};

  // Reloads the last award's time from the store; unreadable text counts as kStartTime.
  static void Init();
  static void SaveLastTimeReceive();
  static const engine::DateTime& LastReceiveFreeTicketTime();
  // 07:00:00 of the day after t.
  static engine::DateTime GetNextDay7(const engine::DateTime& t);
  // Ticks until the next award; zero or less when it is due.
  static int64_t GetTimeSpanLeft();
  // Compared field by field, so a clock set back can still grant it.
  static bool CheckCanAward(const engine::DateTime& now, const engine::DateTime& last);
  // Grants the award when it is due: stores the time first, then resets the refills and
  // announces it on the bus, where each table adds the tickets.
  static void CheckAndReward();
};

}  // namespace baize
