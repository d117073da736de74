// PlayEveryRound: the every-game audit of one table. It opens the game among the games given
// (the registry's, or a test's own), plays the driver's monkey under each seed at the slowest and
// the fastest speed (which the table must take up), and holds every round to its books
// (RoundAudit). The every-game test runs it for each registered game; a table that nothing in the
// app opens runs it in its own test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/qt_stage.h"
#include "tests/support/round_audit.h"
#include "tools/drive/driver.h"

namespace baize::testing {

inline constexpr int kAuditSlowest = 0;
inline constexpr int kAuditFastest = 4;

inline constexpr uint64_t kAuditSeeds[] = {3, 11, 29};

// Plays one game as the monkey does, once a seed and speed, and gives every problem found.
inline std::vector<std::string> PlayEveryRound(const app::GameEntry& game, std::vector<app::GameEntry> registry,
                                               std::span<const uint64_t> seeds = kAuditSeeds) {
  std::vector<std::string> problems;
  for (const uint64_t seed : seeds) {
    for (const int speed : {kAuditSlowest, kAuditFastest}) {
      EnsureQtApp();
      drive::DriverOptions options;
      options.assetsDir = BAIZE_SOURCE_ASSETS;
      options.games = registry;
      options.seed = seed;
      options.size = kAuditWindow;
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
      RoundAudit audit(driver.GetWorld(), game);
      const std::string played = driver.Execute("monkey " + std::to_string(game.auditTaps));
      if (played.rfind("ok", 0) != 0) problems.push_back(where + played);
      for (const std::string& problem : audit.Finish()) problems.push_back(where + problem);
      // What a run is worth, for whoever weighs its taps against its time.
      std::printf("%s%d rounds audited\n", where.c_str(), audit.Rounds());
    }
  }
  return problems;
}

}  // namespace baize::testing
