#include "games/ring/stud5/stud5_settings.h"

#include <algorithm>

#include "games/ring/ring_setting_panel.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr int kMinTurn = 10;

}  // namespace

Stud5Settings Stud5Settings::Load() {
  using Saver = MyPlayerDataSaver;
  Stud5Settings settings;
  settings.stake = std::clamp<int64_t>(Saver::GetLong(PlayerPrefKey::Stud5Stake, GameSetting::STUD5_DEFAULT_STAKE), 1,
                                       GameSetting::STUD5_MAX_STAKE);
  settings.playerCount = std::clamp(Saver::GetInt(PlayerPrefKey::Stud5PlayerCount, GameSetting::STUD5_DEFAULT_PLAYER),
                                    2, GameSetting::STUD5_MAX_PLAYER);
  settings.turnDuration =
      std::clamp(Saver::GetInt(PlayerPrefKey::Stud5TimeDuration, GameSetting::STUD5_DEFAULT_TURN_DURATION), kMinTurn,
                 GameSetting::STUD5_MAX_TURN_DURATION);
  settings.variant = Saver::GetInt(PlayerPrefKey::Stud5Variants, 0) == 1 ? Stud5Variants::ONE_DOWN_FOUR_UP
                                                                         : Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  return settings;
}

void Stud5Settings::Save() const {
  using Saver = MyPlayerDataSaver;
  Saver::SetLong(PlayerPrefKey::Stud5Stake, stake);
  Saver::SetInt(PlayerPrefKey::Stud5PlayerCount, playerCount);
  Saver::SetInt(PlayerPrefKey::Stud5TimeDuration, turnDuration);
  Saver::SetInt(PlayerPrefKey::Stud5Variants, variant == Stud5Variants::ONE_DOWN_FOUR_UP ? 1 : 0);
}

std::optional<int64_t> Stud5Settings::FitStake(int64_t stake, const Money& bankroll) {
  return FitRingStake(stake, bankroll);
}

}  // namespace baize
