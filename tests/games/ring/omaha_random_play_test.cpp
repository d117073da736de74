/*
 * Plays seeded random Omaha hands at each seat count the server allows, and fails on any fault in
 * the chips or when some way a hand can go turns up too rarely.
 */
#include <gtest/gtest.h>

#include "tests/games/ring/random_play.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

TEST(OmahaRandomPlay, HandsAtEveryTableSizeKeepEveryChipAndEnd) {
#ifdef BAIZE_SANITIZE
  constexpr int kHands = 300;
#else
  constexpr int kHands = 3'000;
#endif
  for (int seats = OmahaPokerServer::MIN_PLAYER; seats <= OmahaPokerServer::MAX_PLAYER; ++seats) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    testing::TestWorld world(static_cast<uint64_t>(seats));
    testing::OmahaRandomPlay play(*world);
    const std::vector<std::string> faults = play.Play(kHands, 2027, seats);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    EXPECT_GT(play.Actions(), kHands);
    const auto& roads = play.Taken();
    // Over one hand in a hundred must take each road: more than 30 of 3,000, or 3 of 300.
    for (const int taken : {roads.returnedBets, roads.runOuts, roads.showdowns, roads.allFolds}) {
      EXPECT_GT(taken, kHands / 100);
    }
    if (seats > 2) EXPECT_GT(roads.sidePots, kHands / 100);
  }
}

}  // namespace
}  // namespace baize
