/*
 * Turns UTC milliseconds into the app's shifted ticks, and ticks into calendar fields and back.
 * Both calendar directions pass through a count of days, using years that begin in March so that a
 * leap day comes last. Ticks already include the 7 hours, so FromTicks and ToTicks apply no offset
 * of their own.
 */
#include "engine/clock.h"

#include <chrono>

namespace baize::engine {

namespace {

constexpr int64_t kTicksPerDay = 86'400LL * AppClock::kTicksPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the year before.
  y -= m <= 2 ? 1 : 0;
  // The calendar repeats every 400 years, or 146097 days. The adjustment makes the division round
  // down for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days since 1 March: 1 March gives 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the year is 1969, era 4 and doe 135080, so 4 * 146097 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;  // days since 1970-01-01
}

// This is -719162, the shift between days counted from 1970 and days counted from 0001-01-01.
const int64_t kDayZero = DaysFromCivil(1, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

AppClock::AppClock(UtcMillisSource source) : source_(std::move(source)) {}

int64_t AppClock::UtcMillis() const {
  if (source_) return source_();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A millisecond is 10,000 ticks of 100 ns.
int64_t AppClock::Ticks() const { return kUnixEpochTicks + UtcMillis() * 10'000 + kOffsetTicks; }

DateTime AppClock::FromTicks(int64_t ticks) {
  DateTime out;
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  // Civil from days (inverse of DaysFromCivil).
  const int64_t z = days + kDayZero + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days, so that the last day of a 4, 100 or 400 year cycle
  // doesn't spill into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // Undoes the March-based year for January and February.
  out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2 ? 1 : 0));
  out.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
  rest %= 3600 * kTicksPerSecond;
  out.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
  rest %= 60 * kTicksPerSecond;
  out.second = static_cast<int>(rest / kTicksPerSecond);
  // Ticks below a whole millisecond are dropped, so a trip through the fields can lose them.
  out.millisecond = static_cast<int>((rest % kTicksPerSecond) / 10'000);
  out.dayOfWeek = static_cast<int>((days + 1) % 7);  // 0001-01-01 was a Monday
  static constexpr int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  out.dayOfYear = kCumulative[out.month - 1] + out.day + (out.month > 2 && IsLeap(out.year) ? 1 : 0);
  return out;
}

int64_t AppClock::ToTicks(const DateTime& date) {
  const int64_t days = DaysFromCivil(date.year, date.month, date.day) - kDayZero;
  return days * kTicksPerDay + (date.hour * 3600LL + date.minute * 60LL + date.second) * kTicksPerSecond +
         date.millisecond * 10'000LL;
}

}  // namespace baize::engine
