/*
 * Keeps the trainer's five rules in the player's saved data under one key each, folding them onto
 * the tabled values on both reading and writing.
 */
#include "games/blackjack/trainer/blackjack_trainer_settings.h"

#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize::BlackjackTrainerSettings {

BlackjackTrainerRules Load() {
  BlackjackTrainerRules rules;
  // Each key has its own default, so a partly filled store still gives a full set of rules.
  rules.deck = MyPlayerDataSaver::GetInt(PlayerPrefKey::BlackjackTrainerDecksSetting, 4);
  rules.surrenderKind = MyPlayerDataSaver::GetInt(PlayerPrefKey::BlackjackTrainerSurrenderSetting, 0);
  rules.hitSoft17 = MyPlayerDataSaver::GetBool(PlayerPrefKey::BlackjackTrainerHit17Setting, true);
  rules.allowDoubleAfterSplit = MyPlayerDataSaver::GetBool(PlayerPrefKey::BlackjackTrainerDoubleSetting, true);
  rules.peekForBlackjack = MyPlayerDataSaver::GetBool(PlayerPrefKey::BlackjackTrainerPeekSetting, true);
  // Whatever number was stored, callers get a deck count and surrender kind that have a table.
  return rules.Normalised();
}

// A calculator choice of 8 decks is written as 4, the same value Load would return for it.
void Save(const BlackjackTrainerRules& given) {
  const BlackjackTrainerRules rules = given.Normalised();
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackTrainerDecksSetting, rules.deck);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BlackjackTrainerSurrenderSetting, rules.surrenderKind);
  MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackTrainerHit17Setting, rules.hitSoft17);
  MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackTrainerDoubleSetting, rules.allowDoubleAfterSplit);
  MyPlayerDataSaver::SetBool(PlayerPrefKey::BlackjackTrainerPeekSetting, rules.peekForBlackjack);
}

}  // namespace baize::BlackjackTrainerSettings
