/*
 * Checks chip arithmetic without a scene: dividing a pot among winners, breaking an amount into
 * counted denominations, and placing those counts on a limited number of anchors. The first is
 * tested alone; the other two run as a chain, the groups from the split feeding the placement.
 * Expected values are written out by hand, so a change in rounding, order or capacity shows up as
 * a failure.
 */
#include "games/ring/ring_chips.h"

#include <gtest/gtest.h>

#include <numeric>

namespace baize {
namespace {

// Amounts are given as text because some, such as 10^21 + 1, exceed a 64-bit integer and others
// carry a half.
Money M(const char* text) { return Money::Parse(text).value(); }

TEST(PotDivision, SharesRoundDownAndTheRestGoesOneChipEachInPotOrder) {
  struct Case {
    const char* total;
    int winners;
    std::vector<const char*> shares;
  };
  // For 331.5 between two, both start from 165 and 1.5 is left: the first takes a whole chip for
  // 166, the second the last half for 165.5.
  const Case cases[] = {
      {"301", 2, {"151", "150"}},     {"303", 2, {"152", "151"}},
      {"100", 3, {"34", "33", "33"}}, {"331.5", 2, {"166", "165.5"}},
      {"331.5", 1, {"331.5"}},        {"2", 3, {"1", "1", "0"}},
      {"0.5", 2, {"0.5", "0"}},       {"1000000000000000000001", 2, {"500000000000000000001", "500000000000000000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.total) + " / " + std::to_string(c.winners));
    const std::vector<Money> shares = DividePot(M(c.total), c.winners);
    ASSERT_EQ(shares.size(), c.shares.size());
    for (size_t i = 0; i < shares.size(); ++i) EXPECT_EQ(shares[i], M(c.shares[i])) << i;
    // Whatever the rounding, the shares must add up to the pot again.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), Money()), M(c.total));
  }
}

TEST(ChipCounts, AnAmountSplitsIntoCountsOrderedByTheTablesExchangeSort) {
  using G = std::vector<ChipGroup>;
  struct Case {
    const char* amount;
    G groups;
  };
  // Order counts as well as content, since groups are compared by index. A half makes no chip: 2.5
  // gives two ones, and 0.5 gives no group.
  const Case cases[] = {
      {"999999", {{10, 2}, {25, 3}, {1, 4}, {100, 9}, {1000, 999}}},
      {"57", {{5, 1}, {25, 2}, {1, 2}}},
      {"16", {{10, 1}, {5, 1}, {1, 1}}},
      {"2.5", {{1, 2}}},
      {"0.5", {}},
      {"1000000000000000000", {{1'000'000'000'000, 1'000'000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const G groups = SplitIntoChipGroups(M(c.amount));
    ASSERT_EQ(groups.size(), c.groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].denomination, c.groups[i].denomination) << i;
      EXPECT_EQ(groups[i].count, c.groups[i].count) << i;
    }
  }
}

// Returns the chips on all anchors together and writes the fullest anchor's count to most, which
// is reset on entry so one variable can serve several calls.
int64_t Made(const std::vector<AnchorChips>& anchors, int64_t* most) {
  int64_t total = 0;
  *most = 0;
  for (const AnchorChips& anchor : anchors) {
    int64_t here = 0;
    for (const ChipGroup& g : anchor) here += g.count;
    *most = std::max(*most, here);
    total += here;
  }
  return total;
}

TEST(ChipCounts, OnlyTheChipsThatFitTheAnchorsAreMade) {
  int64_t most = 0;
  // An all-in of 10^18 is a million chips of a trillion: five anchors of fifteen, not a million.
  for (const ChipPlacement placement : {ChipPlacement::AtOnce, ChipPlacement::Animated}) {
    const auto placed = PlaceChipGroups(SplitIntoChipGroups(M("1000000000000000000")), 5, 15, placement);
    const int64_t made = Made(placed, &most);
    EXPECT_LE(most, 15);
    // At once, a group keeps to one anchor and is cut at 15; animated, it runs on over the
    // following anchors, 5 * 15 = 75.
    EXPECT_EQ(made, placement == ChipPlacement::AtOnce ? 15 : 75);
  }
  // A group that fills its anchor exactly leaves the next one empty; the next group starts after.
  const auto animated = PlaceChipGroups(SplitIntoChipGroups(M("15015000")), 5, 15, ChipPlacement::Animated);
  ASSERT_EQ(animated.size(), 5U);
  EXPECT_EQ(animated[0].size(), 1U);
  EXPECT_EQ(animated[0][0].denomination, 1'000'000);
  EXPECT_TRUE(animated[1].empty());
  ASSERT_EQ(animated[2].size(), 1U);
  EXPECT_EQ(animated[2][0].denomination, 1000);
  EXPECT_EQ(animated[2][0].count, 15);
  // Six groups on five anchors: at once the sixth is dropped.
  const auto atOnce = PlaceChipGroups(SplitIntoChipGroups(1141), 5, 15, ChipPlacement::AtOnce);
  // 1141 is 1000 + 100 + 25 + 10 + 5 + 1, one chip of each, so five chips remain.
  EXPECT_EQ(Made(atOnce, &most), 5);
}

}  // namespace
}  // namespace baize
