/*
 * Checks how typed values pass through the preference store and what a reader gets when the stored
 * entry is absent, of another type or unreadable. The saver's calls are static and act on the test
 * world that is alive at the time, so each test creates a world first and inspects its store and
 * log directly.
 */
#include "shell/my_player_data_saver.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "tests/support/test_world.h"

namespace baize {
namespace {

using Saver = MyPlayerDataSaver;

TEST(MyPlayerDataSaver, AStoredTextThatDoesNotParseGivesTheDefaultAndALogLine) {
  struct Case {
    const char* text;
    std::optional<int64_t> asLong;  // none: unreadable as a 64-bit integer
    const char* asDecimal;          // null: unreadable as money
  };
  // The two readers differ in strictness: the integer one refuses a leading blank that money
  // parsing trims, and it refuses fractions and numbers beyond 64 bits.
  const Case cases[] = {
      {"-12", -12, "-12"},
      {"1234.5", std::nullopt, "1234.5"},
      {"99999999999999999999", std::nullopt, "99999999999999999999"},
      {" 7", std::nullopt, "7"},
      {"abc", std::nullopt, nullptr},
      {"", std::nullopt, nullptr},
      {"12x", std::nullopt, nullptr},
      {"1e5", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new world for each row starts the warning count at zero.
    testing::TestWorld world;
    world->Prefs().SetString("Stored", c.text);
    EXPECT_EQ(Saver::GetLong("Stored", 5000), c.asLong.value_or(5000));
    EXPECT_EQ(world->GetLog().WarningCount(), c.asLong ? 0U : 1U);
    EXPECT_EQ(Saver::GetDecimal("Stored", 2345).ToString(), c.asDecimal != nullptr ? c.asDecimal : "2345");
    // The count runs on from the integer read, so a row that neither reader accepts ends at two.
    EXPECT_EQ(world->GetLog().WarningCount(), (c.asLong ? 0U : 1U) + (c.asDecimal != nullptr ? 0U : 1U));
  }
  testing::TestWorld world;
  // An absent key is an ordinary case: it gives the default and logs nothing, unlike text that
  // fails to parse.
  EXPECT_EQ(Saver::GetLong("Absent", 5000), 5000);
  EXPECT_EQ(Saver::GetDecimal("Absent", 2345), 2345);
  world->Prefs().SetInt("AnInteger", 7);  // another type reads as the default, as the store's typed reads do
  EXPECT_EQ(Saver::GetDecimal("AnInteger", 2345), 2345);
  EXPECT_EQ(world->GetLog().WarningCount(), 0U);
}

TEST(MyPlayerDataSaver, EncodesEachTypeAndMarksEveryWriteButABool) {
  testing::TestWorld world;
  Saver::SetBool("Flag", true);
  EXPECT_FALSE(Saver::DidChange());
  EXPECT_EQ(world->Prefs().GetInt("Flag"), 1);
  // Only a stored 1 is shown to read as true. A stored 2 gives false even with a default of true,
  // so it counts neither as set nor as missing.
  world->Prefs().SetInt("Two", 2);
  EXPECT_FALSE(Saver::GetBool("Two", true));
  EXPECT_TRUE(Saver::GetBool("Absent", true));

  // The smallest 64-bit value proves that the text form holds the full range in both directions.
  Saver::SetLong("Long", std::numeric_limits<int64_t>::min());
  EXPECT_EQ(world->Prefs().GetString("Long"), "-9223372036854775808");
  EXPECT_EQ(Saver::GetLong("Long"), std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(Saver::DidChange());
  // Saving clears the mark, so the check after the next write shows that SetDecimal sets it by
  // itself.
  Saver::Save();
  EXPECT_FALSE(Saver::DidChange());
  Saver::SetDecimal("Money", *Money::Parse("-1234.50"));
  EXPECT_EQ(world->Prefs().GetString("Money"), "-1234.50");
  EXPECT_TRUE(Saver::DidChange());
}

}  // namespace
}  // namespace baize
