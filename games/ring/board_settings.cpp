/*
 * Moves the board tables' shared choices between a record and the player's stored settings. Load
 * forces each value it reads into its range, while Save writes them as they are, so the limits
 * hold on the way in. Which keys are used, and whether the stake is a long, comes from the key
 * set, which must be the same for both directions.
 */
#include "games/ring/board_settings.h"

#include <algorithm>

#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

BoardChoices BoardChoices::Load(const BoardSettingKeys& keys, int maxPlayers, const BoardChoices& defaults) {
  using Saver = MyPlayerDataSaver;
  const int64_t stake = keys.stakeIsLong ? Saver::GetLong(keys.stake, defaults.stake)
                                         : Saver::GetInt(keys.stake, static_cast<int>(defaults.stake));
  BoardChoices c = defaults;
  c.stake = std::clamp<int64_t>(stake, 1, GameSetting::STUD5_MAX_STAKE);
  // The count sits under one key for every table, so a value saved at a larger table is cut to
  // maxPlayers here. maxPlayers must be at least 2 for the clamp to be valid.
  c.playerCount = std::clamp(Saver::GetInt(PlayerPrefKey::Stud5PlayerCount, defaults.playerCount), 2, maxPlayers);
  c.turnDuration =
      std::clamp(Saver::GetInt(keys.turnTime, defaults.turnDuration), kMinTurn, GameSetting::STUD5_MAX_TURN_DURATION);
  // Without a key the cap keeps the default it was given, unclamped.
  if (!keys.raiseCap.empty()) {
    c.maxRaise = std::clamp(Saver::GetInt(keys.raiseCap, defaults.maxRaise), 1, keys.maxRaise);
  }
  return c;
}

void BoardChoices::Save(const BoardSettingKeys& keys) const {
  using Saver = MyPlayerDataSaver;
  if (keys.stakeIsLong) {
    Saver::SetLong(keys.stake, stake);
  } else {
    Saver::SetInt(keys.stake, static_cast<int>(stake));
  }
  Saver::SetInt(PlayerPrefKey::Stud5PlayerCount, playerCount);
  Saver::SetInt(keys.turnTime, turnDuration);
  if (!keys.raiseCap.empty()) Saver::SetInt(keys.raiseCap, maxRaise);
}

// The header's record templates reach the store through this and the next three functions, so the
// header needs no include of the saver.
bool BoardChoices::LoadSwitch(std::string_view key, bool fallback) { return MyPlayerDataSaver::GetBool(key, fallback); }

void BoardChoices::SaveSwitch(std::string_view key, bool on) { MyPlayerDataSaver::SetBool(key, on); }

int BoardChoices::LoadPlace(std::string_view key, int fallback) { return MyPlayerDataSaver::GetInt(key, fallback); }

void BoardChoices::SavePlace(std::string_view key, int place) { MyPlayerDataSaver::SetInt(key, place); }

void BoardChoices::SaveComputerLevel(int index) { MyPlayerDataSaver::SetInt(PlayerPrefKey::TexasHoldemAiLevel, index); }

}  // namespace baize
