/*
 * Loads and stores the player's choices for the trips and bad beat bets, a switch and a pay table
 * for each, under four separate preference keys.
 */
#include "games/house_poker/ultimate_holdem/ultimate_holdem_settings.h"

#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace Key = PlayerPrefKey;

namespace {

// A stored table other than 2 (an old or damaged store) reads as table 1.
int TableOf(int stored) { return stored == 2 ? 2 : 1; }

}  // namespace

// With nothing stored, both bets are on and both use table 1. Only the table numbers are corrected
// on reading.
UltimateHoldemSettings UltimateHoldemSettings::Load() {
  UltimateHoldemSettings settings;
  settings.trips = MyPlayerDataSaver::GetBool(Key::UltimateTexasHoldemTripBetOption, true);
  settings.badBeat = MyPlayerDataSaver::GetBool(Key::UltimateTexasHoldemBadBeatBetOption, true);
  settings.tripsTable = TableOf(MyPlayerDataSaver::GetInt(Key::UltimateTexasHoldemTripPayTable, 1));
  settings.badBeatTable = TableOf(MyPlayerDataSaver::GetInt(Key::UltimateTexasHoldemBadBeatPayTable, 1));
  return settings;
}

// Writes the table numbers as they are: a 3 would be stored and come back as 1.
void UltimateHoldemSettings::Store() const {
  MyPlayerDataSaver::SetBool(Key::UltimateTexasHoldemTripBetOption, trips);
  MyPlayerDataSaver::SetBool(Key::UltimateTexasHoldemBadBeatBetOption, badBeat);
  MyPlayerDataSaver::SetInt(Key::UltimateTexasHoldemTripPayTable, tripsTable);
  MyPlayerDataSaver::SetInt(Key::UltimateTexasHoldemBadBeatPayTable, badBeatTable);
}

}  // namespace baize
