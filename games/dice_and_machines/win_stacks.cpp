#include "games/dice_and_machines/win_stacks.h"

#include <algorithm>

#include "shell/even_shares.h"

namespace baize {

std::vector<Money> WinStacks(const Money& win, int pays, size_t places) {
  if (pays <= 1 || places <= 1) return {win};
  return EvenShares(win, std::min(static_cast<size_t>(pays), places));
}

}  // namespace baize
