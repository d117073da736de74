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

void SpeedPanelController::Init() { currentSpeedLevel_ = MyPlayerDataSaver::GetInt(Key(gameType_), kDefaultLevel); }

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
