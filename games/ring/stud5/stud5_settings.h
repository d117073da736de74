// The five-card stud table's stored choices, as its settings panel keeps them and a hand reads
// them: stake, players (the count is shared with the hold'em and Omaha tables, which store up to
// seven), seconds per user turn and deal pattern. Out-of-range values read as the nearest allowed.
//
// Stud5GameSettingPanel: its settings between hands, the board tables' panel without a raise
// cap: stake 1 to 700, 2 to 5 players, 10 to 45 seconds a turn, and the deal pattern (the
// record's choice). Init fits the stored stake to the bankroll (only there, never between
// hands); when no stake fits, the lowest and the free-chip offer.
#pragma once

#include <cstdint>

#include "games/ring/board_settings.h"
#include "games/ring/ring_choice_panel.h"
#include "games/ring/ring_records.h"
#include "shell/game_setting.h"
#include "shell/player_pref_key.h"

namespace baize {

struct Stud5Settings {
  int64_t stake = GameSetting::STUD5_DEFAULT_STAKE;
  int playerCount = GameSetting::STUD5_DEFAULT_PLAYER;
  int turnDuration = GameSetting::STUD5_DEFAULT_TURN_DURATION;
  Stud5Variants variant = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  static constexpr auto kChoice = &Stud5Settings::variant;  // the panel's named choice
  static constexpr int kChoices = 2;
  static constexpr BoardSettingKeys kKeys{.stake = PlayerPrefKey::Stud5Stake,
                                          .turnTime = PlayerPrefKey::Stud5TimeDuration,
                                          .stakeIsLong = true,
                                          .choice = PlayerPrefKey::Stud5Variants};

  static Stud5Settings Load() { return BoardChoices::LoadRecord<Stud5Settings>(kKeys, GameSetting::STUD5_MAX_PLAYER); }
  void Save() const { BoardChoices::SaveRecord(*this, kKeys); }
  static RingSettings PanelLayout() {
    return RingChoicePanel::LayoutOf(
        GameType::STUD5, RingChoicePanel::Rows(GameSetting::STUD5_MAX_PLAYER),
        {.names = {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
         .shortNames = {"HongKong Poker", "Mexican Stud"}});
  }
};

using Stud5GameSettingPanel = RingChoicePanelOf<Stud5Settings>;

}  // namespace baize
