/*
 * Plays random hands in one run, expects no reported faults, and requires each counted outcome
 * often enough to have been exercised.
 */
#include <gtest/gtest.h>

#include "tests/games/ring/random_play.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// The full hundred thousand hands run in baize-bench (rounds/STUD5_audit).
TEST(Stud5RandomPlay, HandsOfUnevenAndHalfChipStacksKeepEveryChipAndEnd) {
#ifdef BAIZE_SANITIZE
  constexpr int kHands = 2'000;
#else
  constexpr int kHands = 20'000;
#endif
  testing::TestWorld world(11);
  testing::RandomPlay play(*world);
  const std::vector<std::string> faults = play.Play(kHands, 2026);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(faults.empty()) << faults.front();
  EXPECT_GT(play.Actions(), kHands);
  const auto& roads = play.Taken();
  for (const int taken : {roads.sidePots, roads.returnedBets, roads.runOuts, roads.showdowns, roads.allFolds}) {
    // Above 200 for 20,000 hands, or 20 for 2,000.
    EXPECT_GT(taken, kHands / 100);
  }
}

}  // namespace
}  // namespace baize
