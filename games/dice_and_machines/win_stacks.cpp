#include "games/dice_and_machines/win_stacks.h"

#include <algorithm>

namespace baize {

std::vector<Money> WinStacks(const Money& win, int pays, size_t places) {
  if (pays <= 1 || places <= 1) return {win};
  const size_t count = std::min(static_cast<size_t>(pays), places);
  const Money share = (win / Money(static_cast<int64_t>(count))).Truncate(0);
  std::vector<Money> stacks(count, share);
  Money left = win - share * Money(static_cast<int64_t>(count));
  for (Money& stack : stacks) {
    if (left <= 0) break;
    const Money more = std::min(left, Money(1));
    stack += more;
    left -= more;
  }
  return stacks;
}

}  // namespace baize
