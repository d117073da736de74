// The Omaha table's stored choices and its timings. The settings panel is the one writer of the
// choices: the board tables' four (stake, players, seconds per user turn, raise cap) and the
// pot-limit and high-low switches. The panel's level list is idle at this
// table, where the computers ignore it; a pick is stored where hold'em reads its level.
//
// OmahaPokerGameSettingPanel: the panel over them: stake from 1 to 700 whatever the bankroll, 2
// to 7 players, 10 to 45 seconds a turn, a cap of 1 to 7 raises a betting round, the computers'
// level (idle here; the panel shows Auto whenever the table opens), and the two switches, pot
// limit and high-low. Init fits the stored stake to a two-hundredth of the bankroll; when no
// stake fits, the lowest and the free-chip offer. A stake the bankroll cannot cover may still be
// picked: Show and Play offer free chips for it.
#pragma once

#include <array>
#include <cstdint>

#include "games/ring/board_settings.h"
#include "games/ring/ring_choice_panel.h"
#include "games/ring/ring_speed.h"

namespace baize {

struct OmahaSettings {
  static constexpr float kDelayBetweenPotWins = 1.85F;

  int64_t stake = BoardChoices::kDefaultStake;
  int playerCount = BoardChoices::kDefaultPlayers;
  int turnDuration = BoardChoices::kDefaultTurn;
  int maxRaise = BoardChoices::kDefaultMaxRaise;
  bool potLimit = true;
  bool highLow = true;
  // The panel's switches, in its order.
  static constexpr std::array kSwitches = {&OmahaSettings::potLimit, &OmahaSettings::highLow};
  enum Flag { kPotLimit = 0, kHighLow = 1 };  // the switches, by place

  // The stored values, each within the panel's range: stake 1..700, players 2..7, turn 10..45 s,
  // raise cap 1..7. The stake is fitted to the bankroll by the panel (FitRingStake).
  static OmahaSettings Load();
  void Save() const;
  static RingSettings PanelLayout();

  // The table's timings at a speed factor: the board tables' own, with a longer pause after each
  // pot paid.
  static BoardTimings Times(float speedFactor);
};

using OmahaPokerGameSettingPanel = RingChoicePanelOf<OmahaSettings>;

}  // namespace baize
