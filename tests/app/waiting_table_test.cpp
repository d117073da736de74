// A table waiting for the player's bet draws only what visibly moves, and no more often than a
// moving glow needs: a hidden motion, or a blink redrawn every step, keeps a phone's core busy for
// as long as the player looks at the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

class WaitingTable : public ::testing::TestWithParam<size_t> {};

TEST_P(WaitingTable, RunsNothingEveryStep) {
  const app::GameEntry& game = app::BuiltInGames()[GetParam()];
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.games = std::vector<app::GameEntry>{game};
  drive::Driver driver(options);
  ASSERT_EQ(driver.Execute("open " + app::GameId(game)).rfind("ok", 0), 0U);
  // Past every table's opening show (Pai Gow's is the longest).
  ASSERT_EQ(driver.Execute("wait 12").rfind("ok", 0), 0U);
  engine::World& world = driver.GetWorld();
  EXPECT_EQ(world.Tweens().Count(), 0U) << "a motion runs while the table waits";
  int busySteps = 0;
  for (int i = 0; i < 60; ++i) {
    world.Step();
    if (world.SecondsUntilDue() == 0) ++busySteps;
  }
  EXPECT_EQ(busySteps, 0) << "steps of a second that ran something at once";
}

INSTANTIATE_TEST_SUITE_P(Tables, WaitingTable, ::testing::Range<size_t>(0, app::BuiltInGames().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return app::GameId(app::BuiltInGames()[info.param]);
                         });

}  // namespace
}  // namespace baize
