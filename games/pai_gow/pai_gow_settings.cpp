/*
 * Load and Save move the choices between the struct and MyPlayerDataSaver under the same three
 * keys, so a key changed in one must change in the other.
 */
#include "games/pai_gow/pai_gow_settings.h"

#include "shell/game_identity.h"
#include "shell/game_type.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

// The house way is stored under the key joined with the game's display name.
std::string PaiGowSettings::HouseWayKey() {
  return std::string(PlayerPrefKey::PaigowHouseWay) +
         std::string(Utility::GetGameNameFromGameType(GameType::PAI_GOW_POKER));
}

PaiGowSettings PaiGowSettings::Load() {
  using Saver = MyPlayerDataSaver;
  // A choice never stored reads as way 0 with both flags off; the way is taken unchecked, and
  // Way() maps it when it is used.
  return {.houseWay = Saver::GetInt(HouseWayKey(), 0),
          .autoStart = Saver::GetBool(PlayerPrefKey::AutoStartNewGameOption, false),
          .fortune = Saver::GetBool(PlayerPrefKey::PaigowFortuneSideBet, false)};
}

void PaiGowSettings::Save() const {
  using Saver = MyPlayerDataSaver;
  Saver::SetInt(HouseWayKey(), houseWay);
  Saver::SetBool(PlayerPrefKey::AutoStartNewGameOption, autoStart);
  Saver::SetBool(PlayerPrefKey::PaigowFortuneSideBet, fortune);
}

}  // namespace baize
