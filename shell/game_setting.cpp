/*
 * Answers from the current world and the open game's row, keeping no statics of its own.
 */
#include "shell/game_setting.h"

#include "engine/world.h"
#include "shell/game_identity.h"

namespace baize {

namespace {
struct ConfigFlag {
  bool haveNewConfig = false;
};
}  // namespace

// Callers read and assign through this reference.
bool& GameSetting::HaveNewConfig() { return engine::World::Current().Singleton<ConfigFlag>().haveNewConfig; }

int GameSetting::GetShowAdsInterval() { return Utility::GetGameInfo(Utility::GetCurrentGameType()).adInterval; }

}  // namespace baize
