/*
 * Loads, stores and cleans the blackjack table settings in the player's saved data. Load and Store
 * pick their keys through the same two helpers, so what one writes the other finds again. Load
 * passes its result through Sanitized, while Store writes the fields just as they are.
 */
#include "games/blackjack/blackjack_settings.h"

#include <string>

#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

namespace Key = PlayerPrefKey;

// Holds views, not copies, so the key texts must outlive it.
struct FamilyKeys {
  std::string_view shuffleMode, hit17, matchDealer, alwaysShow, deckCount;
};

// Every game but Spanish 21 gets the Blackjack keys, so a change stored for one of those games is
// what the others load next.
FamilyKeys KeysOf(GameType game) {
  if (game == GameType::SPANISH21) {
    return {Key::Spanish21ShuffleMode, Key::Spanish21Hit17, Key::Spanish21EnableMatchDealer,
            Key::Spanish21AlwayShowDealerCard, Key::Spanish21DeckCount};
  }
  return {Key::BlackjackShuffleMode, Key::BlackjackHit17, Key::BlackjackEnableMatchDealer,
          Key::BlackjackAlwayShowDealerCard, Key::BlackjackDeckCount};
}

// The game's name leads the key, which keeps this switch apart even for games that share the other
// five.
std::string Key213(GameType game) {
  return std::string(Utility::GetGameNameFromGameType(game)) + std::string(Key::SideBet213);
}

}  // namespace

BlackjackSettings BlackjackSettings::Load(GameType game) {
  const FamilyKeys keys = KeysOf(game);
  BlackjackSettings settings;
  // The cast may give a value that names no mode; Sanitized at the end of Load puts the default in
  // its place.
  settings.shuffleMode =
      static_cast<BlackjackShuffleMode>(MyPlayerDataSaver::GetInt(keys.shuffleMode, static_cast<int>(kDefaultMode)));
  settings.enableHit17 = MyPlayerDataSaver::GetBool(keys.hit17, false);
  settings.enableMatchDealer = MyPlayerDataSaver::GetBool(keys.matchDealer, true);
  settings.enableAlwaysShowDealerCards = MyPlayerDataSaver::GetBool(keys.alwaysShow, false);
  settings.deckCount = MyPlayerDataSaver::GetInt(keys.deckCount, kDefaultDecks);
  // This default depends on the edition and takes the place of the struct's own true when nothing
  // is stored.
  settings.enable213 = MyPlayerDataSaver::GetBool(Key213(game), !Utility::IsAllInOneApp());
  return settings.Sanitized();
}

void BlackjackSettings::Store(GameType game) const {
  const FamilyKeys keys = KeysOf(game);
  MyPlayerDataSaver::SetInt(keys.shuffleMode, static_cast<int>(shuffleMode));
  MyPlayerDataSaver::SetBool(keys.hit17, enableHit17);
  MyPlayerDataSaver::SetBool(keys.matchDealer, enableMatchDealer);
  MyPlayerDataSaver::SetBool(keys.alwaysShow, enableAlwaysShowDealerCards);
  MyPlayerDataSaver::SetInt(keys.deckCount, deckCount);
  MyPlayerDataSaver::SetBool(Key213(game), enable213);
}

BlackjackSettings BlackjackSettings::Sanitized() const {
  BlackjackSettings settings = *this;
  const int mode = static_cast<int>(shuffleMode);
  if (mode < static_cast<int>(BlackjackShuffleMode::EveryHand) ||
      mode > static_cast<int>(BlackjackShuffleMode::After25)) {
    settings.shuffleMode = kDefaultMode;
  }
  // Both limits are allowed: 4 and 8 stay, while 0 or 12 becomes 6. The value is replaced, not
  // moved to the nearest limit.
  if (deckCount < kMinDecks || deckCount > kMaxDecks) settings.deckCount = kDefaultDecks;
  return settings;
}

}  // namespace baize
