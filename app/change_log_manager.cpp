/*
 * Decides whether the what's-new panel is due and, when it is, creates the panel and saves the
 * running version code as seen.
 */
#include "app/change_log_manager.h"

#include "app/change_log_panel.h"
#include "app/first_open.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"

namespace baize::app {

void ChangeLogManager::CheckAndShow() {
  if (!Utility::IsAllInOneApp()) return;
  // The left call clears the flag and is true just once; the right one keeps the checks of later
  // tables in that same run silent too.
  if (ClearFirstTimeOpenGame() || FirstTimeOpenGameClearedThisRun()) return;
  if (MyPlayerDataSaver::GetInt(PlayerPrefKey::AppVersionCode, 0) >= GameSetting::currentAppVersionCode) return;
  ForceShow();
  MyPlayerDataSaver::SetInt(PlayerPrefKey::AppVersionCode, GameSetting::currentAppVersionCode);
  MyPlayerDataSaver::Save();
}

void ChangeLogManager::ForceShow() {
  engine::Node& panel =
      Utility::CreateInstance(ResourceDefine::CHANGE_LOG_PREFAB_PATH, GameSetting::FUNCTION_CANVAS_NAME, true);
  panel.AddComponent<ChangeLogPanel>().Show();
}

}  // namespace baize::app
