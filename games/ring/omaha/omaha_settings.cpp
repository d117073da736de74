#include "games/ring/omaha/omaha_settings.h"

#include <algorithm>

#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

OmahaSettings OmahaSettings::Load() {
  using Saver = MyPlayerDataSaver;
  OmahaSettings s;
  s.stake = std::clamp<int64_t>(Saver::GetInt(PlayerPrefKey::OmahaPokerStake, static_cast<int>(kDefaultStake)), 1,
                                GameSetting::STUD5_MAX_STAKE);
  s.playerCount =
      std::clamp(Saver::GetInt(PlayerPrefKey::Stud5PlayerCount, kDefaultPlayers), 2, GameSetting::OMAHA_MAX_PLAYER);
  s.turnDuration = std::clamp(Saver::GetInt(PlayerPrefKey::OmahaPokerTimeDuration, kDefaultTurn), kMinTurn,
                              GameSetting::STUD5_MAX_TURN_DURATION);
  s.maxRaise = std::clamp(Saver::GetInt(PlayerPrefKey::OmahaPokerMaxRaise, kDefaultMaxRaise), 1,
                          GameSetting::OMAHA_POKER_MAX_RAISE);
  s.potLimit = Saver::GetBool(PlayerPrefKey::OmahaPotLimitMode, true);
  s.highLow = Saver::GetBool(PlayerPrefKey::OmahaHighLowMode, true);
  return s;
}

void OmahaSettings::Save() const {
  using Saver = MyPlayerDataSaver;
  Saver::SetInt(PlayerPrefKey::OmahaPokerStake, static_cast<int>(stake));
  Saver::SetInt(PlayerPrefKey::Stud5PlayerCount, playerCount);
  Saver::SetInt(PlayerPrefKey::OmahaPokerTimeDuration, turnDuration);
  Saver::SetInt(PlayerPrefKey::OmahaPokerMaxRaise, maxRaise);
  Saver::SetBool(PlayerPrefKey::OmahaPotLimitMode, potLimit);
  Saver::SetBool(PlayerPrefKey::OmahaHighLowMode, highLow);
}

void OmahaSettings::SaveAiLevel(int index) { MyPlayerDataSaver::SetInt(PlayerPrefKey::TexasHoldemAiLevel, index); }

BoardConstant OmahaSettings::Times(float speedFactor) {
  BoardConstant times = BoardConstant::At(speedFactor);
  times.timeDelayBetweenPotWin = kDelayBetweenPotWins * speedFactor;
  return times;
}

}  // namespace baize
