// The side-bet pay tables of the house poker games as the settings choose them: four six-card
// bonus tables and five three-card (pair plus) tables, the same data the settlement pays by. A table maps a hand
// category (the hand value rounded down to its hundred) to a pay in multiples of the stake; a category it lacks pays 0.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>

#include "cards/side_bets.h"

namespace baize {

using PayTableRow = std::pair<int, int>;  // category, pay to 1

inline constexpr int kSixCardTableCount = 4;
inline constexpr int kThreeCardTableCount = 5;
inline constexpr int kDefaultPayTable = 2;

// Super royal 1900, royal flush 900, straight flush 800, four of a kind 700, full house 600,
// flush 500, straight 400, three of a kind 300.
PayTable SixCardPayTable(int index);
// Suited A-K-Q 900, straight flush 800, three of a kind 700, straight 500, flush 400, pair 100.
PayTable ThreeCardPayTable(int index);

// The name a hand value's row carries in a bonus table ("Pair", "Suited A-K-Q", ...); "High
// card" below a pair.
std::string PayRowName(int handValue, bool threeCard);

// A table as rows of "name|pays" text, the form the look's pay tables take.
std::string PayTableText(PayTable table, bool threeCard);

// The pay of a hand value in a table.
int PayOut(PayTable table, int handValue);

}  // namespace baize
