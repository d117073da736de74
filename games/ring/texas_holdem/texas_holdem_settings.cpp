/*
 * Loads and saves the hold'em choices through one key set, and turns a place in the level list
 * into a level and its name. AiLevelOf is the guard for places outside the list, and the name
 * lookup relies on it.
 */
#include "games/ring/texas_holdem/texas_holdem_settings.h"

#include "games/ring/ring_setting_panel.h"
#include "shell/game_setting.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

constexpr int kNormal = 3;
constexpr BoardSettingKeys kKeys{.stake = PlayerPrefKey::TexasHoldemStake,
                                 .turnTime = PlayerPrefKey::TexasHoldemTimeDuration,
                                 .raiseCap = PlayerPrefKey::TexasHoldemMaxRaise,
                                 .stakeIsLong = true,
                                 .maxRaise = GameSetting::TEXAS_HOLDEM_MAX_RAISE,
                                 .level = PlayerPrefKey::TexasHoldemAiLevel};

}  // namespace

TexasHoldemSettings TexasHoldemSettings::Load(int maxPlayers) {
  return BoardChoices::LoadRecord<TexasHoldemSettings>(kKeys, maxPlayers);
}

void TexasHoldemSettings::Save() const { BoardChoices::SaveRecord(*this, kKeys); }

// The larger limit is Omaha's constant, so changing that one changes this table's seats too.
int TexasHoldemSettings::MaxPlayers(bool collection) {
  return collection ? kCollectionMaxPlayers : GameSetting::OMAHA_MAX_PLAYER;
}

// Places and levels share their numbers: 0 to 5 pass unchanged, while -1 or 6 becomes 3.
int TexasHoldemSettings::AiLevelOf(int index) { return index >= 0 && index < kLevels ? index : kNormal; }

std::string_view TexasHoldemSettings::AiLevelName(int index) {
  return kComputerLevelNames[static_cast<size_t>(AiLevelOf(index))];
}

}  // namespace baize
