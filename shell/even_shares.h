// An amount cut into whole shares as even as they go: every share the same whole part, and the
// odd units one each to the first shares. A pot split between tied winners, a win shown as
// several stacks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/money.h"

namespace baize {

inline std::vector<Money> EvenShares(const Money& total, size_t parts) {
  if (parts == 0) return {};
  if (parts == 1) return {total};
  const Money count(static_cast<int64_t>(parts));
  const Money share = (total / count).Truncate(0);
  std::vector<Money> shares(parts, share);
  Money left = total - share * count;
  for (Money& each : shares) {
    if (left <= 0) break;
    const Money more = std::min(left, Money(1));
    each += more;
    left -= more;
  }
  return shares;
}

}  // namespace baize
