// The Omaha table's stored choices and its timings. The settings panel is the one writer of the
// choices: the board tables' four (stake, players, seconds per user turn, raise cap) and the
// pot-limit and high-low switches. The panel's level list is idle at this
// table, where the computers ignore it; a pick is stored where hold'em reads its level.
#pragma once

#include <array>
#include <cstdint>

#include "games/ring/board_settings.h"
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

  // The stored values, each within the panel's range: stake 1..700, players 2..7, turn 10..45 s,
  // raise cap 1..7. The stake is fitted to the bankroll by the panel (FitRingStake).
  static OmahaSettings Load();
  void Save() const;

  // The table's timings at a speed factor: the board tables' own, with a longer pause after each
  // pot paid.
  static BoardTimings Times(float speedFactor);
};

}  // namespace baize
