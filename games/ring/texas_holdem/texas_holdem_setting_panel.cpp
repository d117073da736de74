#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"

#include "shell/game_setting.h"

namespace baize {

RingSettings TexasHoldemGameSettingPanel::Layout(bool collection) {
  RingSettings layout = LayoutOf(
      GameType::TEXAS_HOLDEM, Rows(TexasHoldemSettings::MaxPlayers(collection), GameSetting::TEXAS_HOLDEM_MAX_RAISE));
  if (!collection) layout.rows.push_back(LevelRow());
  return layout;
}

void TexasHoldemGameSettingPanel::Init() {
  const TexasHoldemSettings stored = TexasHoldemSettings::Load(TexasHoldemSettings::MaxPlayers(collection_));
  // A stored place beyond the list stays as it is until a level is chosen.
  if (!collection_) SetLevelIndex(stored.aiLevelIndex);
  ShowStored(BoardChoices::Of(stored), true, collection_ ? std::nullopt : std::optional<int64_t>(AiLevel()), {});
}

}  // namespace baize
