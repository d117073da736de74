/*
 * Does the whole-number work behind chip pictures and pot shares. SplitIntoChipGroups turns an
 * amount into counts per denomination, and PlaceChipGroups spreads those groups over the anchors,
 * capping what each may hold.
 */
#include "games/ring/ring_chips.h"

#include <algorithm>
#include <utility>

#include "shell/even_shares.h"
#include "tablekit/chip_stack.h"

namespace baize {

std::vector<Money> DividePot(const Money& total, int winners) {
  if (winners <= 0) return {};
  return EvenShares(total, static_cast<size_t>(winners));
}

std::vector<ChipGroup> SplitIntoChipGroups(const Money& amount) {
  std::vector<ChipGroup> groups;
  Money rest = amount;
  for (auto it = kChipDenominations.rbegin(); it != kChipDenominations.rend() && rest >= 1; ++it) {
    const Money denomination = *it;
    // Skipped denominations add no group, so a listed count is at least 1.
    if (denomination > rest) continue;
    const Money count = (rest / denomination).Truncate(0);
    rest -= count * denomination;
    groups.push_back({*it, count.ToInt64()});
  }
  // For 385 the split finds 3 x 100, 3 x 25, 1 x 10. The 10s swap with the 100s, giving 1 x 10, 3
  // x 25, 3 x 100: the equal counts end up reversed.
  for (size_t a = 0; a < groups.size(); ++a) {
    for (size_t b = a + 1; b < groups.size(); ++b) {
      if (groups[b].count < groups[a].count) std::swap(groups[a], groups[b]);
    }
  }
  return groups;
}

std::vector<AnchorChips> PlaceChipGroups(const std::vector<ChipGroup>& groups, int anchors, int maxPerAnchor,
                                         ChipPlacement placement) {
  // A negative anchor count is raised to 0 before the cast, which would otherwise turn it into a
  // huge size.
  std::vector<AnchorChips> placed(static_cast<size_t>(std::max(anchors, 0)));
  if (maxPerAnchor <= 0) return placed;
  if (placement == ChipPlacement::AtOnce) {
    for (size_t i = 0; i < groups.size() && i < placed.size(); ++i) {
      placed[i].push_back({groups[i].denomination, std::min<int64_t>(groups[i].count, maxPerAnchor)});
    }
    return placed;
  }
  // At 15 a stack, 40 chips take three anchors as 15, 15, 10, and the next group starts on the
  // fourth.
  size_t anchor = 0;
  for (const ChipGroup& group : groups) {
    if (anchor >= placed.size()) break;
    int64_t left = group.count;
    while (left > 0 && anchor < placed.size()) {
      const int64_t here = std::min<int64_t>(left, maxPerAnchor);
      placed[anchor].push_back({group.denomination, here});
      left -= here;
      // A stack that is full sends the rest on; a group that exactly fills one leaves the next
      // empty, since every group also begins on a fresh one.
      if (here == maxPerAnchor) ++anchor;
    }
    ++anchor;
  }
  return placed;
}

}  // namespace baize
