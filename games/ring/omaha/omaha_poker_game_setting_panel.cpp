#include "games/ring/omaha/omaha_poker_game_setting_panel.h"

#include <utility>

#include "shell/game_setting.h"

namespace baize {

RingSettings OmahaPokerGameSettingPanel::Layout() {
  std::vector<SettingRow> rows = Rows(GameSetting::OMAHA_MAX_PLAYER, GameSetting::OMAHA_POKER_MAX_RAISE);
  rows.push_back(LevelRow());
  return LayoutOf(GameType::OMAHA_POKER, std::move(rows), {}, {"Pot limit", "High-low"});
}

// Only the stored stake follows the bankroll; the slider keeps the table's whole range. The level
// shows Auto whenever the table opens: the stored pick is never read back here.
void OmahaPokerGameSettingPanel::Init() {
  const OmahaSettings stored = OmahaSettings::Load();
  ShowStored(BoardChoices::Of(stored), false, LevelIndex(), {stored.potLimit, stored.highLow});
}

OmahaSettings OmahaPokerGameSettingPanel::Current() const {
  OmahaSettings current;
  Choices().CopyTo(current);
  current.potLimit = Switch(kPotLimit);
  current.highLow = Switch(kHighLow);
  return current;
}

}  // namespace baize
