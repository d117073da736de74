/*
 * Plays thousands of random hands at each table size, a new world per size, and expects no
 * reported fault as well as enough hands through the rarer endings for that result to mean
 * something.
 */
#include <gtest/gtest.h>

#include "tests/games/ring/random_play.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// The full hundred thousand hands at each size run in baize-bench (rounds/TEXAS_HOLDEM_audit).
TEST(TexasHoldemRandomPlay, HandsAtEveryTableSizeKeepEveryChipAndEnd) {
#ifdef BAIZE_SANITIZE
  constexpr int kHands = 400;
#else
  constexpr int kHands = 4'000;
#endif
  for (int seats = TexasHoldemServer::MIN_PLAYER; seats <= TexasHoldemServer::MAX_PLAYER; ++seats) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    testing::TestWorld world(static_cast<uint64_t>(seats));
    testing::TexasHoldemRandomPlay play(*world);
    const std::vector<std::string> faults = play.Play(kHands, 2026, seats);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_GT(play.Actions(), kHands);
    const auto& roads = play.Taken();
    for (const int taken : {roads.returnedBets, roads.runOuts, roads.showdowns, roads.allFolds}) {
      // Strictly more than one per hundred hands: at least 41 of 4,000, or 5 of 400.
      EXPECT_GT(taken, kHands / 100);
    }
    // Heads-up, chips beyond the shorter stack have no second contender and go back, so no side
    // pot is demanded.
    if (seats > 2) EXPECT_GT(roads.sidePots, kHands / 100);
  }
}

}  // namespace
}  // namespace baize
