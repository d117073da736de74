#include "games/ring/omaha/omaha_settings.h"

#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr BoardSettingKeys kKeys{.stake = PlayerPrefKey::OmahaPokerStake,
                                 .turnTime = PlayerPrefKey::OmahaPokerTimeDuration,
                                 .raiseCap = PlayerPrefKey::OmahaPokerMaxRaise,
                                 .stakeIsLong = false,
                                 .maxRaise = GameSetting::OMAHA_POKER_MAX_RAISE};

}  // namespace

OmahaSettings OmahaSettings::Load() {
  OmahaSettings s;
  BoardChoices::Load(kKeys, GameSetting::OMAHA_MAX_PLAYER).CopyTo(s);
  s.potLimit = MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaPotLimitMode, true);
  s.highLow = MyPlayerDataSaver::GetBool(PlayerPrefKey::OmahaHighLowMode, true);
  return s;
}

void OmahaSettings::Save() const {
  BoardChoices::Of(*this).Save(kKeys);
  MyPlayerDataSaver::SetBool(PlayerPrefKey::OmahaPotLimitMode, potLimit);
  MyPlayerDataSaver::SetBool(PlayerPrefKey::OmahaHighLowMode, highLow);
}

BoardTimings OmahaSettings::Times(float speedFactor) {
  BoardTimings times = BoardTimings::At(speedFactor);
  times.timeDelayBetweenPotWin = kDelayBetweenPotWins * speedFactor;
  return times;
}

}  // namespace baize
