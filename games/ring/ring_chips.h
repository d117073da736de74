// Exact chip arithmetic of the ring tables: dividing a pot among its winners, and picturing an
// amount as stacks of counted chips on a fixed set of anchors.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/money.h"

namespace baize {

// The shares of a pot among winners, in pot order: each gets the total divided and rounded down
// to whole chips, then what is left goes out one chip (or the fraction left) at a time from the
// first winner on. The shares always add up to the total: 331.5 between two is 166 and 165.5.
std::vector<Money> DividePot(const Money& total, int winners);

// One denomination's chips of an amount.
struct ChipGroup {
  int64_t denomination = 0;
  int64_t count = 0;
};

// An amount as counted chips: the largest denomination first, as many of each as fit, a fraction
// below one chip dropped; then ordered by count with the tables' exchange sort (equal counts never
// swap, yet the sort is not stable). 999,999 is 2 x 10, 3 x 25, 4 x 1, 9 x 100, 999 x 1,000.
std::vector<ChipGroup> SplitIntoChipGroups(const Money& amount);

// Chips to make on each anchor, bottom first.
using AnchorChips = std::vector<ChipGroup>;

enum class ChipPlacement {
  AtOnce,    // group i on anchor i, at most maxPerAnchor of it; groups past the last anchor dropped
  Animated,  // each group starts a fresh anchor and runs on over the next while it lasts
};

// Where the chips of the groups go, at most maxPerAnchor on any anchor; only these are made, so
// an amount of any size costs at most anchors x maxPerAnchor chips.
std::vector<AnchorChips> PlaceChipGroups(const std::vector<ChipGroup>& groups, int anchors, int maxPerAnchor,
                                         ChipPlacement placement);

}  // namespace baize
