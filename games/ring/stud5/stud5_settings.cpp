/*
 * Moves the stud choices between the stored preferences and a settings record. Stake and turn time
 * go through one key set used by both directions, while the deal pattern is read and written here
 * as a plain number, so Load and Save must keep the same mapping.
 */
#include "games/ring/stud5/stud5_settings.h"

#include "games/ring/board_settings.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr BoardSettingKeys kKeys{.stake = PlayerPrefKey::Stud5Stake,
                                 .turnTime = PlayerPrefKey::Stud5TimeDuration,
                                 .raiseCap = {},
                                 .stakeIsLong = true};
constexpr BoardChoices kDefaults{.stake = GameSetting::STUD5_DEFAULT_STAKE,
                                 .playerCount = GameSetting::STUD5_DEFAULT_PLAYER,
                                 .turnDuration = GameSetting::STUD5_DEFAULT_TURN_DURATION};

}  // namespace

Stud5Settings Stud5Settings::Load() {
  Stud5Settings settings;
  BoardChoices::Load(kKeys, GameSetting::STUD5_MAX_PLAYER, kDefaults).CopyTo(settings);
  // Only a stored 1 selects four up; 0, a missing value or any other number, such as 2, gives the
  // fifth card down.
  settings.variant = MyPlayerDataSaver::GetInt(PlayerPrefKey::Stud5Variants, 0) == 1
                         ? Stud5Variants::ONE_DOWN_FOUR_UP
                         : Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  return settings;
}

void Stud5Settings::Save() const {
  BoardChoices::Of(*this).Save(kKeys);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5Variants, variant == Stud5Variants::ONE_DOWN_FOUR_UP ? 1 : 0);
}

}  // namespace baize
