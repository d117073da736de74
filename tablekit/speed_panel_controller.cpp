#include "tablekit/speed_panel_controller.h"

#include <algorithm>
#include <string>

#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

std::string Key(GameType game) {
  return std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) + std::string(Utility::GetGameNameFromGameType(game));
}

}  // namespace

void SpeedPanelController::Init() {
  // A stored level beyond the marks is not one the panel wrote: it would scale every wait of the
  // table out of all proportion (or overflow), so it reads as the default.
  const int stored = MyPlayerDataSaver::GetInt(Key(gameType_), kDefaultLevel);
  currentSpeedLevel_ = stored >= 0 && stored <= marks_ ? stored : kDefaultLevel;
}

void SpeedPanelController::Show(int speed) {
  GetNode().SetActive(true);
  if (speed != -1) currentSpeedLevel_ = speed;
  lit_ = std::clamp(currentSpeedLevel_, 0, marks_);
  GetNode().SetProperty("level", static_cast<int64_t>(lit_));
  GetNode().SetProperty("marks", static_cast<int64_t>(marks_));
}

void SpeedPanelController::OnClickChangeSpeed() {
  int level = currentSpeedLevel_ + 1;
  if (level > marks_) level = 0;
  Show(level);
  MyPlayerDataSaver::SetInt(Key(gameType_), level);
  if (onChanged) onChanged(level);
}

}  // namespace baize
