// The cloud layer in a world: the stored tree's seed and file, the read tables and the awaitable
// read with its time-out.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "online/cloud_data_connector.h"
#include "online/cloud_hooks.h"
#include "online/cloud_read.h"
#include "online/cloud_seed.h"
#include "online/cloud_tree.h"
#include "online/etcd_cloud_database.h"
#include "online/server_data_manager.h"
#include "online/stored_cloud_tree.h"
#include "shell/game_identity.h"
#include "tests/online/cloud_test_support.h"
#include "tests/online/etcd_server.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"

namespace baize::testing {
namespace {

// A read as a table polls it, with the world's frames running.
AnyValue ReadInWorld(TestWorld& world, std::vector<std::string> path) {
  const int64_t id = ServerDataManager::RequestGetData(std::move(path));
  // The limit of 600 frames, ten seconds at 60 a second, makes an unanswered read fail the check
  // below instead of hanging the run.
  for (int i = 0; i < 600 && !ServerDataManager::IsFinish(id); ++i) world.Frames(1);
  EXPECT_TRUE(ServerDataManager::IsFinish(id));
  return ServerDataManager::GetObject(id);
}

// Adds the root for reads made directly on a database. ServerDataManager takes paths below the
// root, so the seeded paths need this only in the etcd test.
CloudPath Production(const CloudPath& below) { return CloudDataConnector::GetRef(below, {"Production"}); }

TEST(StoredCloud, AFreshFolderHoldsEverySeededNodeAndKeepsWhatItHas) {
  TestWorld world;
  ServerDataManager::Init(false);
  for (const auto& [path, value] : CloudSeed()) {
    // The seed value is passed through the tree's own conversions for storing and reading, so it
    // is compared in the form a reader receives.
    EXPECT_EQ(ReadInWorld(world, path), CloudTree::Shown(CloudTree::Kept(value))) << path.back();
  }
  // Fixed numbers back up the loop, which takes its expectations from the seed itself and would
  // accept a wrong value there.
  EXPECT_EQ(ReadInWorld(world, {"Jackpot", "Current", "Spanih21"}), AnyValue(5002));
  EXPECT_EQ(ReadInWorld(world, {"Config", "AdReward", "AdRewardWinInterval", "32"}), AnyValue(3));

  ServerDataManager::IncreaseBy(2, {"Jackpot", "Current", "Overall"});
  EXPECT_EQ(ReadInWorld(world, {"Jackpot", "Current", "Overall"}), AnyValue(5004));
  // The pot was raised from 5002 to 5004. After the restart Init meets the stored tree again, and
  // seeding over it would bring back 5002.
  world.Restart();
  ServerDataManager::Init(false);
  EXPECT_EQ(ReadInWorld(world, {"Jackpot", "Current", "Overall"}), AnyValue(5004)) << "the seed replaced a stored pot";
}

// The single-game menu reads its rate prompt's trigger below the game's own cloud node: a game
// whose node is not seeded would never be asked, and a seeded node no game names is dead.
TEST(StoredCloud, TheTriggerRatesSeededAreTheGamesCloudNodes) {
  std::set<std::string> seeded;
  for (const auto& [path, value] : CloudSeed()) {
    if (path.size() == 3 && path[0] == "Config" && path[1] == "TriggerRate") seeded.insert(path[2]);
  }
  std::set<std::string> named;
  for (const GameInfo& game : Utility::TableGames()) {
    // Games without a cloud node are skipped. The set merges games that share a node, so the 18
    // below counts distinct nodes and not games.
    if (!game.cloud.empty()) named.insert(std::string(game.cloud));
  }
  EXPECT_EQ(seeded, named);
  EXPECT_EQ(named.size(), 18U);
}

TEST(StoredCloud, ADamagedFileIsSetAsideAndTheSeedReturns) {
  TestWorld world;
  {
    // The text breaks off before its closing braces, so it does not parse. The inner block closes
    // the stream, which puts the text on disk before Init reads the file.
    std::ofstream damaged(world.DataDir() / StoredCloudTree::kFileName);
    damaged << "{\"Production\": {\"Jackpot\": 12";
  }
  ServerDataManager::Init(false);
  EXPECT_EQ(ReadInWorld(world, {"Jackpot", "Current", "Overall"}), AnyValue(5002));
  int setAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(world.DataDir())) {
    if (entry.path().filename().string().starts_with("cloud-tree.damaged-")) ++setAside;
  }
  EXPECT_EQ(setAside, 1);
  EXPECT_GE(world->GetLog().WarningCount(), 1u);
}

TEST(ServerDataManager, TablesAndGetters) {
  TestWorld world;
  ServerDataManager::Init(false);
  EXPECT_FALSE(ServerDataManager::IsFinish(12345)) << "an id never issued";

  // A missing node: success and none, with the getters' defaults.
  int64_t id = ServerDataManager::RequestGetData({"No", "Such"});
  // No frame runs first: the stored tree answers within the request itself.
  ASSERT_TRUE(ServerDataManager::IsFinish(id));
  EXPECT_FALSE(ServerDataManager::IsFailed(id));
  // Passing false leaves the result in the tables, so one id can be asked several times. GetLong
  // below uses the default and removes it.
  EXPECT_EQ(ServerDataManager::GetString(id, false), std::nullopt);
  EXPECT_EQ(ServerDataManager::GetDictionary(id, false), std::nullopt);
  EXPECT_EQ(ServerDataManager::GetLong(id), 0);
  EXPECT_FALSE(ServerDataManager::IsFinish(id)) << "a getter that deletes takes both entries";
  EXPECT_EQ(ServerDataManager::GetString(id), std::string()) << "an id already taken has no value";

  ServerDataManager::SetData(5000, {"Pot"});
  id = ServerDataManager::RequestGetData({"Pot"});
  EXPECT_EQ(ServerDataManager::GetLong(id), 5000);
  EXPECT_EQ(ServerDataManager::GetLong(id), 0) << "the second take";
  ServerDataManager::SetData(2.5, {"Rate"});
  EXPECT_EQ(ServerDataManager::GetString(ServerDataManager::RequestGetData({"Rate"})), "2.5")
      << "a fraction has a text like any other number";
  ServerDataManager::IncreaseBy(2, {"Pot"});
  // 5000 + 2 - 7000 = -1998.
  ServerDataManager::ReduceBy(7000, {"Pot"});
  EXPECT_EQ(ReadInWorld(world, {"Pot"}), AnyValue(-1998)) << "a pot may go below 0";
  ServerDataManager::IncreaseBy(2, {"Missing"});
  // An increase of a missing node does not create it. KeyExist returns a request id like a read
  // does, and its answer arrives as text.
  EXPECT_EQ(ServerDataManager::GetString(ServerDataManager::KeyExist({"Missing"})), "False");
}

TEST(ServerDataManager, AFailedReadHasAResultButNoValue) {
  TestWorld world;
  auto flaky = std::make_unique<FlakyDatabase>(std::make_shared<StoredCloudTree>(world.DataDir()));
  FlakyDatabase& store = *flaky;
  CloudDataConnector::Use(std::move(flaky));
  ServerDataManager::Init(false);
  // Failures begin after Init, so the seed is already stored and the last check can find the
  // original pot.
  store.failAll = true;
  const int64_t id = ServerDataManager::RequestGetData({"Jackpot", "Config", "Max"});
  ASSERT_TRUE(ServerDataManager::IsFinish(id));
  EXPECT_TRUE(ServerDataManager::IsFailed(id));
  // A failed read gives an empty dictionary, whereas the missing node in the test above gives
  // none. Callers can tell the two apart only through this or IsFailed.
  EXPECT_EQ(ServerDataManager::GetDictionary(id, false), AnyDict());
  EXPECT_EQ(ServerDataManager::GetString(id), std::string());
  // The add fails as well and must leave the pot at 5002; a partial write would make it 5004.
  ServerDataManager::IncreaseBy(2, {"Jackpot", "Current", "Overall"});
  store.failAll = false;
  EXPECT_EQ(ReadInWorld(world, {"Jackpot", "Current", "Overall"}), AnyValue(5002)) << "a failed add wrote";
}

TEST(CloudRead, ASilentDatabaseTimesOutAtTheHundredthLook) {
  TestWorld world;
  auto flaky = std::make_unique<FlakyDatabase>(std::make_shared<StoredCloudTree>(world.DataDir()));
  FlakyDatabase& store = *flaky;
  CloudDataConnector::Use(std::move(flaky));
  ConnectCloudHooks(*world);
  ServerDataManager::Init(false);
  store.silent = true;
  double gaveUpAt = -1;
  // The world and the result's address are passed as parameters because a coroutine keeps its
  // parameters in its own frame across suspensions. Both objects outlive the 12 seconds of
  // stepping.
  auto poll = [](engine::World& w, double* at) -> engine::Routine {
    CloudRead read({"Config", "ConfigVersion"});
    co_await read.Wait(0.1, 10.0f);
    if (read.TimedOut()) *at = w.GetClock().RealTime();
  };
  world->Routines().Start(poll(*world, &gaveUpAt), nullptr, "poll");
  world->StepSeconds(12);
  // The first look is at 0 s and the rest follow 0.1 s apart, so the hundredth comes at 99 × 0.1 =
  // 9.9 s and not at 10.
  EXPECT_NEAR(gaveUpAt, 9.9, 0.05);
}

TEST(ServerDataManager, IdsStartAtOneAndWrapBelowTwoToTheSixtySecond) {
  TestWorld world;
  ServerDataManager::Init(false);
  EXPECT_EQ(ServerDataManager::GetTransactionID(), 1);
  constexpr int64_t kTwoTo62 = int64_t{1} << 62;
  // The counter holds the last id issued. From 2^62 - 3 the next id is 2^62 - 2, the highest there
  // is; the one after it wraps to 0.
  ServerDataManager::SetTransactionCounter(kTwoTo62 - 3);
  EXPECT_EQ(ServerDataManager::GetTransactionID(), kTwoTo62 - 2);
  EXPECT_EQ(ServerDataManager::GetTransactionID(), 0);
  EXPECT_EQ(ServerDataManager::GetTransactionID(), 1);
}

TEST(ServerSeed, OnlyAnEmptyRootIsSeeded) {
  EnsureQtApp();
  if (EtcdServer::Binary().empty())
    GTEST_SKIP() << "no etcd binary: tools/etcd-for-tests.sh could not fetch etcd-server";
  EtcdServer server;
  ASSERT_TRUE(server.Start());
  // Answers are handled when this queue is drained, so each wait below drains it in a loop. It is
  // declared before the database that refers to it and is therefore destroyed after it.
  MainThreadQueue queue;
  EtcdSettings settings;
  settings.address = server.Address();
  EtcdCloudDatabase database(settings, queue);
  // Retries a read until one succeeds, so seeding starts only once the server is answering.
  ASSERT_TRUE(
      DrainUntil(queue, [&] { return ReadNow(database, queue, {"Test"}).result == DataTransactionResult::SUCCESS; }));

  // Empty means that no answer has come yet; otherwise it tells whether this call claimed the root
  // and seeded it.
  std::optional<bool> seeded;
  SeedCloud(database, {"Production"}, SeedMode::OnlyIntoEmptyRoot, [&](bool claimed) { seeded = claimed; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return seeded.has_value(); }));
  EXPECT_TRUE(*seeded);
  // The later parts follow the first; wait for the last node.
  const auto seed = CloudSeed();
  ASSERT_TRUE(
      DrainUntil(queue, [&] { return !ReadNow(database, queue, Production(seed.back().first)).value.IsNull(); }));
  for (const auto& [path, value] : seed) {
    EXPECT_EQ(ReadNow(database, queue, Production(path)).value, CloudTree::Shown(CloudTree::Kept(value)))
        << path.back();
  }

  // A single node is enough to put the second root in use.
  ASSERT_EQ(WriteNow(database, queue, {"Test", "Jackpot", "Current", "Overall"}, 7), DataTransactionResult::SUCCESS);
  // Cleared so that the next wait cannot end on the answer from the first seeding.
  seeded.reset();
  SeedCloud(database, {"Test"}, SeedMode::OnlyIntoEmptyRoot, [&](bool claimed) { seeded = claimed; });
  ASSERT_TRUE(DrainUntil(queue, [&] { return seeded.has_value(); }));
  EXPECT_FALSE(*seeded);
  // Builds the whole expected root from the inside out. Comparing all of it, and not just the pot,
  // shows that no seeded node was added beside the one written above.
  AnyDict pot;
  pot.Set("Overall", 7);
  AnyDict current;
  current.Set("Current", pot);
  AnyDict jackpot;
  jackpot.Set("Jackpot", current);
  EXPECT_EQ(ReadNow(database, queue, {"Test"}).value, AnyValue(jackpot)) << "a root in use was seeded";
}

}  // namespace
}  // namespace baize::testing
