// A ring table waiting for the player's Play, before its first hand and after one, keeps nothing
// running every step: the app sleeps until the bar's next timed wait.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/world.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

bool CanTap(const drive::Driver& driver, std::string_view name) {
  for (const engine::Node* node : driver.Tappable()) {
    if (node->Name() == name) return true;
  }
  return false;
}

// Steps of two seconds at which something is due at once (a tween, a look every step): none
// when only timed waits, such as the tickets' count-down, are pending.
int BusySteps(engine::World& world) {
  int busy = 0;
  for (int i = 0; i < 120; ++i) {
    world.Step();
    if (world.SecondsUntilDue() <= 0) ++busy;
  }
  return busy;
}

TEST(RingTableWaiting, NothingRunsEveryStepWhileItWaitsForPlayBeforeAndAfterAHand) {
  testing::EnsureQtApp();
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  for (const char* game : {"Stud5", "TexasHoldem"}) {
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    ASSERT_EQ(driver.Execute(std::string("open ") + game), "ok");
    ASSERT_EQ(driver.Execute("wait 3"), "ok");
    engine::World& world = driver.GetWorld();
    ASSERT_TRUE(CanTap(driver, "play")) << game;
    EXPECT_EQ(BusySteps(world), 0) << game << ", before a hand";

    // A hand folded at the first turn, with the computers' moves and pictures, played out.
    ASSERT_EQ(driver.Execute("tap play"), "ok");
    bool folded = false;
    for (int look = 0; look < 1200 && !(folded && CanTap(driver, "play")); ++look) {
      for (const char* tap : {"card0", "fold"}) {
        if (CanTap(driver, tap)) {
          ASSERT_EQ(driver.Execute(std::string("tap ") + tap), "ok") << game;
          folded = folded || std::string_view(tap) == "fold";
          break;
        }
      }
      ASSERT_EQ(driver.Execute("wait 0.1"), "ok");
    }
    ASSERT_TRUE(folded && CanTap(driver, "play")) << game << ": the hand never ended";
    ASSERT_EQ(driver.Execute("wait 3"), "ok");
    EXPECT_EQ(BusySteps(world), 0) << game << ", after a hand";
  }
}

}  // namespace
}  // namespace baize
