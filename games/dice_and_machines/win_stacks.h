// WinStacks: how a board or race table lays a win out beside its spot, in stacks that add up to
// the win: one for an even-money win, else one a unit of the pay up to one a place, the win shared
// among them in whole chips, the first ones taking what does not share evenly.
#pragma once

#include <cstddef>
#include <vector>

#include "shell/money.h"

namespace baize {

std::vector<Money> WinStacks(const Money& win, int pays, size_t places);

}  // namespace baize
