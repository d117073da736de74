/*
 * Reads and clears the stored first-run flag, and remembers in a singleton of the world that this
 * run cleared it.
 */
#include "app/first_open.h"

#include "engine/world.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize::app {

namespace {
struct FirstOpenRun {
  bool cleared = false;
};
}  // namespace

bool ClearFirstTimeOpenGame() {
  // The default of 1 makes a flag that was never stored count as set.
  if (MyPlayerDataSaver::GetInt(PlayerPrefKey::FirstTimeUpdateGame, 1) != 1) return false;
  MyPlayerDataSaver::SetInt(PlayerPrefKey::FirstTimeUpdateGame, 0);
  engine::World::Current().Singleton<FirstOpenRun>().cleared = true;
  return true;
}

bool FirstTimeOpenGameClearedThisRun() { return engine::World::Current().Singleton<FirstOpenRun>().cleared; }

}  // namespace baize::app
