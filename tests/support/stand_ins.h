// The driver's stand-in tables for a chosen few games, in the order given: a felt, the kit's top
// bar, and the base every table has.
#pragma once

#include <string>
#include <vector>

#include "app/game_registry.h"
#include "tools/drive/driver.h"
#include "tools/drive/stand_in_tables.h"

namespace baize::testing {

inline std::vector<app::GameEntry> StandIns(const std::vector<GameType>& types) {
  const std::vector<app::GameEntry> all = drive::StandInTables();
  std::vector<app::GameEntry> chosen;
  for (GameType type : types) {
    for (const app::GameEntry& game : all) {
      if (game.type == type) chosen.push_back(game);
    }
  }
  return chosen;
}

// A driver on the source assets with stand-ins for those games; an edition of one of them when
// `edition` names it.
inline drive::DriverOptions StandInDriverOptions(const std::vector<GameType>& types, std::string edition = {}) {
  drive::DriverOptions options;
  options.assetsDir = BAIZE_SOURCE_ASSETS;
  options.games = StandIns(types);
  options.edition = std::move(edition);
  return options;
}

}  // namespace baize::testing
