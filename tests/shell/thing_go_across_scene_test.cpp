/*
 * Checks the object that outlives scenes and looks after saving: it starts the cloud once, flushes
 * changed data at intervals, and saves on suspend and at exit. Recorders stand in for the cloud
 * and the statistics through ShellHooks, and a small table component joins in to show the order of
 * events at exit. CheckInit creates the object, and stepping the world then drives its timers,
 * which run on real time.
 */
#include "shell/thing_go_across_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "shell/my_player_data_saver.h"
#include "shell/shell_hooks.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using Saver = MyPlayerDataSaver;
using Events = std::vector<std::string>;

// Keeps the real time of each start, so both the number and the moment can be checked. testServer
// begins as true, so a false afterwards must have come from Init.
struct RecordingCloud : CloudDataStarter {
  void Init(bool isTestServer) override {
    starts.push_back(engine::World::Current().GetClock().RealTime());
    testServer = isTestServer;
  }
  std::vector<double> starts;
  bool testServer = true;
};

// Writes into the test's own list, which the table shares, so one list shows the order between the
// two.
struct RecordingStats : StatSaver {
  explicit RecordingStats(Events& out) : events(out) {}
  void SaveStat() override { events.push_back("stats"); }
  Events& events;
};

// A table stores its last bet as it is destroyed.
struct Table : engine::Component {
  explicit Table(Events& out) : events(out) {}
  void OnDestroyed() override {
    UserController::GetInstance().LastBet(0, 77);
    events.push_back("table");
  }
  Events& events;
};

TEST(Autosave, StartsTheProductionCloudOnceShortlyAfterItIsMadeAcrossSceneChanges) {
  testing::TestWorld world;
  RecordingCloud cloud;
  ShellHooks::Get().cloudData = &cloud;
  world->Scenes().Register("Next", [](engine::Node&) {});
  ThingGoAcrossScene& thing = ThingGoAcrossScene::CheckInit();
  EXPECT_EQ(&ThingGoAcrossScene::CheckInit(), &thing);
  // Three frames are 0.05 s, short of the delay. The scene then changes while the start is still
  // pending, and the pending start must neither be lost nor happen twice.
  world.Frames(3);
  EXPECT_TRUE(cloud.starts.empty());
  world->Scenes().Load("Next");
  world.Frames(10);
  ASSERT_EQ(cloud.starts.size(), 1U);
  EXPECT_GE(cloud.starts[0], ThingGoAcrossScene::kCloudStartDelay);
  EXPECT_LE(cloud.starts[0], 0.1 + 1e-9);
  EXPECT_FALSE(cloud.testServer);
}

TEST(Autosave, FlushesOnTheFirstFrameMoreThanSevenAndAHalfRealSecondsAfterTheLast) {
  testing::TestWorld world;
  ThingGoAcrossScene::CheckInit();
  world->GetClock().SetTimeScale(0);  // a paused table stops game time, not the saves
  world->StepSeconds(1.0);
  // A change has to be pending, since the flush is seen only by this mark being cleared.
  Saver::SetInt("Chips", 1);
  world->StepSeconds(6.5);
  EXPECT_TRUE(Saver::DidChange()) << "not at 7.5 s itself";
  world.Frames(1);
  EXPECT_FALSE(Saver::DidChange());
  world->StepSeconds(2.5);  // 10.0 s
  Saver::SetInt("Chips", 2);
  // The interval runs from the last flush, at about 7.517 s, so this stops at 7.5 s after it,
  // which is not yet more than the limit. The next few frames pass it.
  world->StepSeconds(5.0);
  EXPECT_TRUE(Saver::DidChange());
  world->StepSeconds(0.05);
  EXPECT_FALSE(Saver::DidChange());
}

TEST(Autosave, SavesThePlayerOnSuspendAndLastOfAllAtExit) {
  testing::TestWorld world;
  Events events;
  RecordingStats stats(events);
  ShellHooks::Get().stats = &stats;
  ThingGoAcrossScene::CheckInit();
  engine::Node::Create(world->LayerRoot(engine::Layer::Table), "table").AddComponent<Table>(events);
  world.Frames(1);
  Saver::SetInt("Chips", 1);
  // A suspend saves the statistics and leaves no change unwritten; coming back adds no further
  // save.
  world->SendPause(true);
  EXPECT_FALSE(Saver::DidChange());
  EXPECT_EQ(events, Events{"stats"});
  world->SendPause(false);
  // Ending the world destroys the table, which stores its bet only then. The final save has to
  // come after that, or the 77 would be lost.
  world.Restart();
  EXPECT_EQ(events, (Events{"stats", "table", "stats"}));
  EXPECT_EQ(UserController::GetInstance().LastBet(), 77);
}

}  // namespace
}  // namespace baize
