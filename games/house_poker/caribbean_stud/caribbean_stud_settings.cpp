/*
 * Keeps the power play choice in the player's saved data, Load and Store sharing one key, with
 * true passed as Load's fallback.
 */
#include "games/house_poker/caribbean_stud/caribbean_stud_settings.h"

#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

CaribbeanStudSettings CaribbeanStudSettings::Load() {
  return {.powerPlay = MyPlayerDataSaver::GetBool(PlayerPrefKey::CaribbeanStudPowerPlayOption, true)};
}

void CaribbeanStudSettings::Store() const {
  MyPlayerDataSaver::SetBool(PlayerPrefKey::CaribbeanStudPowerPlayOption, powerPlay);
}

}  // namespace baize
