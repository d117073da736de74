#include "games/ring/texas_holdem/texas_holdem_settings.h"

#include <algorithm>
#include <array>

#include "games/ring/ring_setting_panel.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr int kNormal = 3;
}  // namespace

TexasHoldemSettings TexasHoldemSettings::Load(int maxPlayers) {
  using Saver = MyPlayerDataSaver;
  TexasHoldemSettings s;
  s.stake = std::clamp<int64_t>(Saver::GetLong(PlayerPrefKey::TexasHoldemStake, kDefaultStake), 1,
                                GameSetting::STUD5_MAX_STAKE);
  s.playerCount = std::clamp(Saver::GetInt(PlayerPrefKey::Stud5PlayerCount, kDefaultPlayers), 2, maxPlayers);
  s.turnDuration = std::clamp(Saver::GetInt(PlayerPrefKey::TexasHoldemTimeDuration, kDefaultTurn), kMinTurn,
                              GameSetting::STUD5_MAX_TURN_DURATION);
  s.maxRaise = std::clamp(Saver::GetInt(PlayerPrefKey::TexasHoldemMaxRaise, kDefaultMaxRaise), 1,
                          GameSetting::TEXAS_HOLDEM_MAX_RAISE);
  s.aiLevelIndex = Saver::GetInt(PlayerPrefKey::TexasHoldemAiLevel, 0);
  return s;
}

void TexasHoldemSettings::Save() const {
  using Saver = MyPlayerDataSaver;
  Saver::SetLong(PlayerPrefKey::TexasHoldemStake, stake);
  Saver::SetInt(PlayerPrefKey::Stud5PlayerCount, playerCount);
  Saver::SetInt(PlayerPrefKey::TexasHoldemTimeDuration, turnDuration);
  Saver::SetInt(PlayerPrefKey::TexasHoldemMaxRaise, maxRaise);
}

void TexasHoldemSettings::SaveAiLevel(int index) {
  MyPlayerDataSaver::SetInt(PlayerPrefKey::TexasHoldemAiLevel, index);
}

int TexasHoldemSettings::MaxPlayers(bool collection) {
  return collection ? kCollectionMaxPlayers : GameSetting::OMAHA_MAX_PLAYER;
}

int TexasHoldemSettings::AiLevelOf(int index) { return index >= 0 && index < kLevels ? index : kNormal; }

std::string_view TexasHoldemSettings::AiLevelName(int index) {
  return kComputerLevelNames[static_cast<size_t>(AiLevelOf(index))];
}

}  // namespace baize
