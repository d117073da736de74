// The one test every game gets by being registered: its table opened, played by the driver's
// monkey under several seeds at the slowest and the fastest speed (which its table must take up),
// and every round held to its books (RoundAudit). Until the first real game is registered, the
// registry is checked with a small game of the tests' own, and faults planted in it show that the
// audit catches them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_registry.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/audited_table.h"
#include "tests/support/qt_stage.h"
#include "tests/support/round_audit.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using testing::AuditedGame;
using testing::Fault;

constexpr int kSlowest = 0;
constexpr int kFastest = 4;

constexpr uint64_t kSeeds[] = {3, 11, 29};

// Plays one game as the monkey does, once a seed and speed, and gives every problem found.
std::vector<std::string> PlayEveryRound(const app::GameEntry& game, std::vector<app::GameEntry> registry,
                                        std::span<const uint64_t> seeds = kSeeds) {
  std::vector<std::string> problems;
  for (const uint64_t seed : seeds) {
    for (const int speed : {kSlowest, kFastest}) {
      testing::EnsureQtApp();
      drive::DriverOptions options;
      options.assetsDir = BAIZE_SOURCE_ASSETS;
      options.games = registry;
      options.seed = seed;
      options.size = testing::kAuditWindow;
      drive::Driver driver(options);
      if (!driver.StartError().empty()) return {driver.StartError()};
      const std::string id = app::GameId(game);
      MyPlayerDataSaver::SetInt(
          std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) + std::string(Utility::GetGameNameFromGameType(game.type)),
          speed);
      if (std::string opened = driver.Execute("open " + id); opened != "ok") return {opened};
      const std::string where = id + " seed " + std::to_string(seed) + " speed " + std::to_string(speed) + ": ";
      const BaseGameScene* table = BaseGameScene::Instance();
      if (table == nullptr) return {where + "no table opened"};
      if (const SpeedPanel* setting = table->GetSpeedPanel(); setting && setting->GetCurrentSpeed() != speed) {
        problems.push_back(where + "the table runs at speed " + std::to_string(setting->GetCurrentSpeed()));
      }
      testing::RoundAudit audit(driver.GetWorld(), game);
      const std::string played = driver.Execute("monkey " + std::to_string(game.auditTaps));
      if (played.rfind("ok", 0) != 0) problems.push_back(where + played);
      for (const std::string& problem : audit.Finish()) problems.push_back(where + problem);
      // What a run is worth, for whoever weighs its taps against its time.
      std::printf("%s%d rounds audited\n", where.c_str(), audit.Rounds());
    }
  }
  return problems;
}

std::vector<app::GameEntry> Registry() {
  std::vector<app::GameEntry> registry(app::BuiltInGames().begin(), app::BuiltInGames().end());
  // No real game yet: the tests' own stands for the registry until one is.
  if (registry.empty()) registry.push_back(AuditedGame(Fault::None));
  return registry;
}

// One test a game and seed, so that the games run side by side.
class EveryRegisteredGame : public ::testing::TestWithParam<std::tuple<size_t, uint64_t>> {};

TEST_P(EveryRegisteredGame, PlaysRoundAfterRoundTrueToItsBooks) {
  const auto [index, seed] = GetParam();
  const std::vector<app::GameEntry> registry = Registry();
  const uint64_t seeds[] = {seed};
  for (const std::string& problem : PlayEveryRound(registry.at(index), registry, seeds)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryRegisteredGame,
                         ::testing::Combine(::testing::Range<size_t>(0, Registry().size()),
                                            ::testing::ValuesIn(kSeeds)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, uint64_t>>& info) {
                           return app::GameId(Registry().at(std::get<0>(info.param))) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST(EveryGame, TheAuditCatchesATableThatLosesAChipLeaksShowsStaleMoneyCountsTwiceOrIgnoresTheSpeed) {
  struct Case {
    Fault fault;
    const char* found;
  };
  const Case cases[] = {
      {Fault::LosesAChip, "the books say"},
      {Fault::LeaksANode, "nodes grew"},
      {Fault::ShowsAStaleBankroll, "the money shows"},
      {Fault::CountsTwice, "outcomes"},
      {Fault::IgnoresTheSpeed, "runs at speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    const app::GameEntry game = AuditedGame(c.fault);
    const std::vector<std::string> problems = PlayEveryRound(game, {game});
    const bool caught = std::any_of(problems.begin(), problems.end(),
                                    [&c](const std::string& p) { return p.find(c.found) != std::string::npos; });
    EXPECT_TRUE(caught) << (problems.empty() ? std::string("no problem found") : problems.front());
  }
}

}  // namespace
}  // namespace baize
