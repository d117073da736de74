/*
 * Checks what Omaha's settings load as when the store is empty, holds values out of range or holds
 * a saved set, and that three board timings scale with the speed factor.
 */
#include "games/ring/omaha/omaha_settings.h"

#include <gtest/gtest.h>

#include "shell/my_player_data_saver.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

TEST(OmahaSettings, StoredChoicesLoadWithinTheirRangesAndBothSwitchesStartOn) {
  struct Case {
    const char* name;
    int stake, players, turn, raise;  // stored; 0 stores nothing
    OmahaSettings expected;
  };
  // Expected values run stake, players, turn, raise, then the switches. The last two rows show the
  // limits: 1 player loads as 2 and 9 as 7, a turn of 3 as 10 and 60 as 45.
  const Case cases[] = {
      {"nothing stored", 0, 0, 0, 0, {14, 7, 15, 3, true, true}},
      {"below every range", -5, 1, 3, -1, {1, 2, 10, 1, true, true}},
      {"above every range", 900, 9, 60, 12, {700, 7, 45, 7, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    // The stake alone decides whether a row stores anything, so a new row with stake 0 would lose
    // its other values too.
    if (c.stake != 0) {
      MyPlayerDataSaver::SetInt("OmahaPokerStake", c.stake);
      MyPlayerDataSaver::SetInt("Stud5PlayerCount", c.players);
      MyPlayerDataSaver::SetInt("OmahaPokerTimeDuration", c.turn);
      MyPlayerDataSaver::SetInt("OmahaPokerMaxRaise", c.raise);
    }
    const OmahaSettings s = OmahaSettings::Load();
    EXPECT_EQ(s.stake, c.expected.stake);
    EXPECT_EQ(s.playerCount, c.expected.playerCount);
    EXPECT_EQ(s.turnDuration, c.expected.turnDuration);
    EXPECT_EQ(s.maxRaise, c.expected.maxRaise);
    // No row stores a switch, so both show their defaults here.
    EXPECT_TRUE(s.potLimit);
    EXPECT_TRUE(s.highLow);
  }
  {
    SCOPED_TRACE("saved and loaded again");
    testing::TestWorld world;
    // Every value differs from its default (14, 7, 15, 3, both on), so a field lost in saving or
    // loading would show.
    const OmahaSettings saved{25, 4, 30, 5, false, false};
    saved.Save();
    BoardChoices::SaveComputerLevel(5);
    const OmahaSettings s = OmahaSettings::Load();
    EXPECT_EQ(s.stake, 25);
    EXPECT_EQ(s.playerCount, 4);
    EXPECT_EQ(s.turnDuration, 30);
    EXPECT_EQ(s.maxRaise, 5);
    EXPECT_FALSE(s.potLimit);
    EXPECT_FALSE(s.highLow);
    // The player count is the other ring tables' too, the level hold'em's.
    EXPECT_EQ(MyPlayerDataSaver::GetInt("Stud5PlayerCount"), 4);
    EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 5);
  }
}

TEST(OmahaSettings, EveryTimingFollowsTheSpeedFactorFromItsBaseValue) {
  // Factor 1 checks the base values and factor 2 their doubling, 0.29 to 0.58, so a timing that
  // ignored the factor would fail.
  for (const float factor : {2.0F, 1.0F}) {
    const BoardTimings times = OmahaSettings::Times(factor);
    EXPECT_FLOAT_EQ(times.timeCardMove, 0.29F * factor);
    EXPECT_FLOAT_EQ(times.timeDelayBetweenPotWin, 1.85F * factor);
    EXPECT_FLOAT_EQ(times.timeMoveCardGroupToMiddleAvatar, 0.25F * factor);
  }
}

}  // namespace
}  // namespace baize
