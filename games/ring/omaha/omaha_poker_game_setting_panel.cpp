/*
 * Builds the Omaha panel's rows, the level row last, and its two switches, whose order must match
 * the Flag values.
 */
#include "games/ring/omaha/omaha_poker_game_setting_panel.h"

#include <utility>

#include "shell/game_setting.h"

namespace baize {

RingSettings OmahaPokerGameSettingPanel::Layout() {
  std::vector<SettingRow> rows = Rows(GameSetting::OMAHA_MAX_PLAYER, GameSetting::OMAHA_POKER_MAX_RAISE);
  rows.push_back(LevelRow());
  return LayoutOf(GameType::OMAHA_POKER, std::move(rows), {}, {"Pot limit", "High-low"});
}

}  // namespace baize
