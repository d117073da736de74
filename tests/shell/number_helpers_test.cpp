/*
 * Covers the small numeric helpers: rounding of floats and money, lenient parsing of values of
 * mixed type, and building a date from a timestamp. The parsers report nothing on failure, so the
 * table fixes which inputs fall back to false or zero.
 */
#include <gtest/gtest.h>

#include <array>

#include "shell/app_clock.h"
#include "shell/number_rounding.h"
#include "shell/value_parsers.h"

namespace baize::Utility {
namespace {

TEST(NumberHelpers, FloatsAreCutTowardZero) {
  EXPECT_FLOAT_EQ(RoundFloat(12.345F, 1), 12.3F);
  EXPECT_FLOAT_EQ(RoundFloat(-1.29F, 1), -1.2F);
  EXPECT_FLOAT_EQ(RoundFloat(7.9F, 0), 7.0F);
  // Keeps the given number of leading digits and zeroes the rest: 34567 with two becomes 34000. A
  // number with no more digits than that is unchanged.
  EXPECT_FLOAT_EQ(RoundHighestValue(34567, 2), 34000);
  EXPECT_FLOAT_EQ(RoundHighestValue(999, 2), 990);
  EXPECT_FLOAT_EQ(RoundHighestValue(100, 2), 100);
  EXPECT_FLOAT_EQ(RoundHighestValue(99, 2), 99);
  EXPECT_FLOAT_EQ(GetRoundedValue(2.7F, 0.5F), 2.5F);
  EXPECT_FLOAT_EQ(ConvertToPercentString(45, 98), 45.9F);
  EXPECT_EQ(GetStepValue(1000, 8).ToString(), "125");
  // Unlike the float helpers above, money is rounded and not cut: 2.35 becomes 2.4.
  EXPECT_EQ(RoundDecial(*Money::Parse("2.35"), 1).ToString(), "2.4");
}

TEST(NumberHelpers, ParsersGiveFalseOrZeroForWhatTheyCannotRead) {
  struct Case {
    AnyValue value;
    bool flag;
    int64_t whole;
    int small;
    const char* decimal;
  };
  // Results that do not fit are dropped and not trimmed: 12.5 is 0 as an integer, not 12, and
  // 5000000000 reads as a long but gives 0 as an int. Truth comes from a bool or from text in any
  // case shown here, while the number 1 is not true.
  const Case cases[] = {
      {std::monostate{}, false, 0, 0, "0"},
      {true, true, 0, 0, "0"},
      {std::string("TRUE"), true, 0, 0, "0"},
      {int64_t{1}, false, 1, 1, "1"},
      {std::string(" -42 "), false, -42, -42, "-42"},
      {std::string("+7"), false, 7, 7, "7"},
      {std::string("12.5"), false, 0, 0, "12.5"},
      {12.5, false, 0, 0, "12.5"},
      {3.0, false, 3, 3, "3"},
      {std::string("1,234.5"), false, 0, 0, "1234.5"},
      {std::string("5000000000"), false, 5'000'000'000, 0, "5000000000"},
      {std::string("99999999999999999999"), false, 0, 0, "99999999999999999999"},
      {std::string("abc"), false, 0, 0, "0"},
      {std::string("+-3"), false, 0, 0, "0"},
  };
  for (size_t row = 0; row < std::size(cases); ++row) {
    // The row number identifies a failure, since the variant has no text form of its own to print.
    SCOPED_TRACE(row);
    const Case& c = cases[row];
    EXPECT_EQ(ParseBool(c.value), c.flag);
    EXPECT_EQ(ParseLong(c.value), c.whole);
    EXPECT_EQ(ParseInt(c.value), c.small);
    EXPECT_EQ(ParseDecimal(c.value).ToString(), c.decimal);
  }
}

TEST(NumberHelpers, MakeDateTimeCountsFromTheUnixEpochAndShiftsByHours) {
  // The timestamp is in milliseconds, and the shift of 7 hours moves 07:00:05 to 14:00:05 on the
  // same day.
  const engine::DateTime t = MakeDateTime(1'715'324'405'000, 7);  // 2024-05-10 07:00:05 UTC
  EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}), (std::array{2024, 5, 10, 14, 0, 5}));
}

}  // namespace
}  // namespace baize::Utility
