// The five-card stud table's stored choices, as its settings panel keeps them and a hand reads
// them: stake, players (the count is shared with the hold'em and Omaha tables, which store up to
// seven), seconds per user turn and deal pattern. Out-of-range values read as the nearest allowed.
#pragma once

#include <cstdint>

#include "games/ring/ring_records.h"

namespace baize {

struct Stud5Settings {
  int64_t stake = 10;
  int playerCount = 5;
  int turnDuration = 30;
  Stud5Variants variant = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN;
  static constexpr auto kChoice = &Stud5Settings::variant;  // the panel's named choice

  static Stud5Settings Load();
  void Save() const;
};

}  // namespace baize
