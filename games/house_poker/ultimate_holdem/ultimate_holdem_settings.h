// UltimateHoldemSettings: Ultimate Texas Hold'em's own choices beside the house poker switches:
// whether the trips and bad-beat bets are offered, and which of their two pay tables pays. A
// record a server reads without a view, stored under the game's keys.
#pragma once

#include <array>
#include <utility>

#include "cards/side_bets.h"

namespace baize {

struct UltimateHoldemSettings {
  // By hand category: royal flush down to three of a kind (trips), to three of a kind (bad beat).
  using Rows = std::array<std::pair<int, int>, 7>;
  static constexpr std::array<Rows, 2> kTripsTables = {{
      {{{900, 50}, {800, 40}, {700, 30}, {600, 8}, {500, 7}, {400, 4}, {300, 3}}},
      {{{900, 50}, {800, 40}, {700, 30}, {600, 8}, {500, 6}, {400, 5}, {300, 3}}},
  }};
  // A royal flush pays as a straight flush.
  static constexpr std::array<Rows, 2> kBadBeatTables = {{
      {{{900, 7500}, {800, 7500}, {700, 500}, {600, 50}, {500, 30}, {400, 20}, {300, 9}}},
      {{{900, 10000}, {800, 10000}, {700, 500}, {600, 40}, {500, 25}, {400, 20}, {300, 9}}},
  }};

  bool trips = true;
  bool badBeat = true;
  int tripsTable = 1;  // 1 or 2
  int badBeatTable = 1;

  static UltimateHoldemSettings Load();
  void Store() const;

  PayTable TripsTable() const { return kTripsTables[tripsTable == 2 ? 1 : 0]; }
  PayTable BadBeatTable() const { return kBadBeatTables[badBeatTable == 2 ? 1 : 0]; }
};

}  // namespace baize
