// The horse race's exact figures: each horse's chance to win from its start cards, worked out
// over every order of the race cards, and the returns that the server's odds give over every
// deal it keeps. The odds stand above the fair ones, so the best suit of a deal returns more than
// it takes, and any one suit less.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

#include "games/dice_and_machines/horse_race/horse_race_server.h"

namespace baize {
namespace {

using Counts = std::array<int, 4>;
constexpr int kSquares = HorseRaceServer::kSquaresToWin;
constexpr int kOfASuit = 12;

// Each suit's chance that its eighth race card comes before every other suit's, the race drawn
// without replacement from the cards the start left: a walk over the squares every horse has made.
std::array<double, 4> WinChances(const Counts& start) {
  constexpr int kStates = kSquares * kSquares * kSquares * kSquares;
  std::array<double, kStates> reach{};
  reach[0] = 1;
  std::array<double, 4> wins{};
  auto index = [](const Counts& made) {
    return ((made[0] * kSquares + made[1]) * kSquares + made[2]) * kSquares + made[3];
  };
  // States in order of cards drawn, so each is complete before it spreads.
  for (int drawn = 0; drawn <= 4 * (kSquares - 1); ++drawn) {
    for (int state = 0; state < kStates; ++state) {
      const Counts made = {state / (kSquares * kSquares * kSquares), state / (kSquares * kSquares) % kSquares,
                           state / kSquares % kSquares, state % kSquares};
      if (made[0] + made[1] + made[2] + made[3] != drawn || reach[static_cast<size_t>(state)] == 0) continue;
      int left = 0;
      for (int s = 0; s < 4; ++s) left += kOfASuit - start[s] - made[s];
      for (int s = 0; s < 4; ++s) {
        const double p = reach[static_cast<size_t>(state)] * (kOfASuit - start[s] - made[s]) / left;
        if (made[s] + 1 == kSquares) {
          wins[static_cast<size_t>(s)] += p;
        } else {
          Counts next = made;
          ++next[s];
          reach[static_cast<size_t>(index(next))] += p;
        }
      }
    }
  }
  return wins;
}

TEST(HorseRaceChances, EachHorsesChanceFromItsStartCards) {
  struct Case {
    Counts start;
    std::array<double, 4> chances;
  };
  const Case cases[] = {
      {{1, 2, 2, 2}, {0.377634, 0.207455, 0.207455, 0.207455}},
      {{0, 0, 3, 4}, {0.459382, 0.459382, 0.064797, 0.016440}},
  };
  for (const Case& c : cases) {
    const std::array<double, 4> chances = WinChances(c.start);
    for (size_t s = 0; s < 4; ++s) EXPECT_NEAR(chances[s], c.chances[s], 5e-7) << s;
    EXPECT_NEAR(chances[0] + chances[1] + chances[2] + chances[3], 1, 1e-12);
  }
}

int64_t Choose(int n, int k) {
  int64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

TEST(HorseRaceChances, TheKeptDealsAndTheReturnsOfTheServersOdds) {
  // Every split of seven start cards over the suits; the deals of a split are counted by suit.
  int64_t kept = 0;
  double fixedSuit = 0;
  double bestSuit = 0;
  Counts start{};
  std::function<void(int, int)> split = [&](int suit, int left) {
    if (suit == 3) {
      start[3] = left;
      if (left > HorseRaceServer::kMostStartCardsOfASuit) return;
      int64_t deals = 1;
      for (const int n : start) deals *= Choose(kOfASuit, n);
      const std::array<double, 4> chances = WinChances(start);
      double best = 0;
      for (size_t s = 0; s < 4; ++s) {
        const double back = chances[s] * (HorseRaceServer::GetPayoutOfCount(start[s]) + 1);
        if (s == 0) fixedSuit += static_cast<double>(deals) * back;
        best = std::max(best, back);
      }
      bestSuit += static_cast<double>(deals) * best;
      kept += deals;
      return;
    }
    for (int n = 0; n <= std::min(left, HorseRaceServer::kMostStartCardsOfASuit); ++n) {
      start[static_cast<size_t>(suit)] = n;
      split(suit + 1, left - n);
    }
  };
  split(0, HorseRaceServer::kStartCards);
  EXPECT_EQ(Choose(48, 7), 73'629'072);
  EXPECT_EQ(kept, 71'497'008);
  EXPECT_NEAR(fixedSuit / static_cast<double>(kept), 0.8112, 5e-5) << "a unit on one suit, every deal";
  EXPECT_NEAR(bestSuit / static_cast<double>(kept), 1.0694, 5e-5) << "a unit on the best suit of each deal";
}

}  // namespace
}  // namespace baize
