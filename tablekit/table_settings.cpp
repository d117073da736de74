/*
 * Maps each switch and pay-table choice to a key and reads or writes it through MyPlayerDataSaver.
 * Both SwitchOn and StoreSwitch take their key from KeyOf, so a switch is read back from where it
 * was written. Load fills a TableSettings by passing the listed switches through Flag, then adds
 * the two table indexes after a range check. The result is a snapshot: a later store doesn't
 * change a TableSettings already loaded.
 */
#include "tablekit/table_settings.h"

#include <algorithm>

#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace Key = PlayerPrefKey;

namespace {

std::string Name(GameType game) { return std::string(Utility::GetGameNameFromGameType(game)); }

}  // namespace

// Saved choices are found under these exact strings, so changing a key or the order of its parts
// makes a stored choice read as its default. No case sets defaultOn, so every switch counts as on
// until the player stores something else.
SwitchKey KeyOf(TableSwitch setting, GameType game) {
  switch (setting) {
    // The six-card key alone puts the game's name first.
    case TableSwitch::SixCardBet: return {Name(game) + std::string(Key::SixCardOption)};
    case TableSwitch::ShowHandRank:
      if (game == GameType::ULTIMATE_TEXAS_HOLDEM) return {std::string(Key::UltimateTexasHoldemShowHandOption)};
      return {std::string(Key::ShowHandOption) + Name(game)};
    case TableSwitch::ShowCardAfterFold: return {std::string(Key::ShowCardAfterFoldOption) + Name(game)};
    // Two games use a fixed key of their own here; the others share a word with the game's name
    // joined after it.
    case TableSwitch::ThreeCardBet:
      if (game == GameType::MIS_STUD) return {std::string(Key::MisStudThreeCardOption)};
      if (game == GameType::THREE_CARD_POKER) return {std::string(Key::ThreeCardPokerPairPlusOption)};
      return {std::string(Key::ThreeCardSideBetOption) + Name(game)};
    case TableSwitch::ShowHint:
      if (game == GameType::ULTIMATE_TEXAS_HOLDEM) return {std::string(Key::UltimateTexasHoldemTrainModeOption)};
      return {std::string(Key::ShowHintOption) + Name(game)};
    case TableSwitch::QueenUpBet: return {std::string(Key::CrazyFourPokerQueenUpOption)};
    case TableSwitch::FlushBet: return {std::string(Key::HighCardFlushSettingFlushBet)};
    case TableSwitch::StraightFlushBet: return {std::string(Key::HighCardFlushSettingStraightFlushBet)};
    case TableSwitch::PowerPlayBet: return {std::string(Key::CaribbeanStudPowerPlayOption)};
  }
  return {};
}

SixCardChoice SixCardChoiceOf(GameType game) {
  // Ultimate Texas Hold'em offers the first two tables, the first until one is chosen.
  if (game == GameType::ULTIMATE_TEXAS_HOLDEM) return {.defaultTable = 0, .count = 2};
  // Other games get the struct's defaults: the whole shared list, starting at kDefaultPayTable.
  return {};
}

std::string SixCardTableKey(GameType game) { return std::string(Key::SixCardPayTable) + Name(game); }
std::string ThreeCardTableKey(GameType game) {
  // Three Card Poker's pair plus table has always been stored under the switch's old name, which
  // its own switch no longer uses.
  if (game == GameType::THREE_CARD_POKER) return std::string(Key::ThreeCardSideBetOption) + Name(game);
  return std::string(Key::PairPlusPayTable) + Name(game);
}

// Returns a reference so that Load can assign through it; the const overload in the header reads
// through the same switch. A new TableSwitch needs a case here and in KeyOf.
bool& TableSettings::Flag(TableSwitch setting) {
  switch (setting) {
    case TableSwitch::SixCardBet: return sixCardBet;
    case TableSwitch::ShowHandRank: return showHandRank;
    case TableSwitch::ShowCardAfterFold: return showCardAfterFold;
    case TableSwitch::ThreeCardBet: return threeCardBet;
    case TableSwitch::ShowHint: return showHint;
    case TableSwitch::QueenUpBet: return queenUpBet;
    case TableSwitch::FlushBet: return flushBet;
    case TableSwitch::StraightFlushBet: return straightFlushBet;
    case TableSwitch::PowerPlayBet: return powerPlayBet;
  }
  return showHint;
}

TableSettings TableSettings::Load(GameType game, std::span<const TableSwitch> switches) {
  TableSettings settings;
  // Switches not listed keep the struct's false, while a listed one that was never stored becomes
  // true through its key's default.
  for (const TableSwitch setting : switches) settings.Flag(setting) = SwitchOn(setting, game);
  // An index out of range (an old or damaged store) reads as the default, so the table shown as
  // chosen is the one that pays.
  const auto index = [](const std::string& key, int count, int fallback) {
    const int stored = MyPlayerDataSaver::GetInt(key, fallback);
    // For Ultimate Texas Hold'em, with count 2 and fallback 0, a stored 1 is kept, while a stored
    // 2 or -1 reads as 0.
    return stored >= 0 && stored < count ? stored : fallback;
  };
  const SixCardChoice six = SixCardChoiceOf(game);
  settings.sixCardTable = index(SixCardTableKey(game), six.count, six.defaultTable);
  settings.threeCardTable = index(ThreeCardTableKey(game), kThreeCardTableCount, kDefaultPayTable);
  return settings;
}

bool SwitchOn(TableSwitch setting, GameType game) {
  const SwitchKey key = KeyOf(setting, game);
  return MyPlayerDataSaver::GetBool(key.key, key.defaultOn);
}
void StoreSwitch(TableSwitch setting, GameType game, bool on) {
  MyPlayerDataSaver::SetBool(KeyOf(setting, game).key, on);
}
// Both indexes are written as given; the range check happens when Load reads them back.
void StoreSixCardTable(GameType game, int index) { MyPlayerDataSaver::SetInt(SixCardTableKey(game), index); }
void StoreThreeCardTable(GameType game, int index) { MyPlayerDataSaver::SetInt(ThreeCardTableKey(game), index); }

}  // namespace baize
