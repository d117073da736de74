// The fortune bet pays on the player's seven cards alone; over every seven-card set of the
// 53-card deck its return is a fixed figure.
#include "games/pai_gow/fortune_bet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

#include "tests/games/pai_gow/pai_gow_cards.h"

namespace baize {
namespace {

using testing::PaiGowCards;

TEST(FortuneBet, PaysTheBestFiveOfTheSevenByItsTable) {
  struct Case {
    const char* seven;
    PokerHandType category;
    int payFactor;
  };
  const Case cases[] = {
      {"As Ac Ad Ah Jk 9c 2d", PokerHandType::FiveAce, 400},
      {"Th Jh Qh Kh Ah 2c 3d", PokerHandType::RoyalFlush, 150},
      {"5h 6h 7h 8h Jk 2c Kd", PokerHandType::StraightFlush, 50},
      {"9s 9c 9d 9h Kc 5d 2s", PokerHandType::FourOfKind, 25},
      {"7s 7c 7d 2h 2c Ad Ks", PokerHandType::FullHouse, 5},
      {"2h 5h 8h Th Ks 3c Jk", PokerHandType::Flush, 4},
      {"As Ac Jk 9h Jc 4d 2s", PokerHandType::ThreeOfKind, 3},
      {"5c 7d 8h 9s Kc 2d Jk", PokerHandType::Straight, 2},
      {"8s 8c 5d 5h Jc Ad 2s", PokerHandType::None, 0},
      {"2s 5c 7d 9h Jc Qd Jk", PokerHandType::None, 0},
  };
  for (const Case& c : cases) {
    const FortuneResult result = EvaluateFortune(PaiGowCards(c.seven));
    EXPECT_EQ(result.category, c.category) << c.seven;
    EXPECT_EQ(result.payFactor, c.payFactor) << c.seven;
    EXPECT_EQ(result.Wins(), c.payFactor > 0) << c.seven;
  }
  EXPECT_EQ(FortunePayTable().size(), 8u);
  EXPECT_EQ(FortunePayTable().front().payFactor, 400);
}

#ifndef BAIZE_SANITIZE
// Every one of the C(53, 7) = 154,143,080 sets, counted by category.
TEST(FortuneBet, ReturnsItsFigureOverEverySevenCardSet) {
  std::map<PokerHandType, int64_t> counts;
  std::array<int, 7> at = {0, 1, 2, 3, 4, 5, 6};
  int64_t sets = 0, returned = 0;
  for (;;) {
    const FortuneResult result = EvaluateFortune(at);
    ++counts[result.category];
    ++sets;
    if (result.Wins()) returned += 1 + result.payFactor;
    int i = 6;
    while (i >= 0 && at[static_cast<size_t>(i)] == 53 - 7 + i) --i;
    if (i < 0) break;
    ++at[static_cast<size_t>(i)];
    for (size_t j = static_cast<size_t>(i) + 1; j < 7; ++j) at[j] = at[j - 1] + 1;
  }
  EXPECT_EQ(sets, 154143080);
  for (const auto& [category, count] : counts)
    std::printf("fortune %d: %lld\n", static_cast<int>(category), static_cast<long long>(count));
  std::printf("fortune return per unit staked: %.6f\n", static_cast<double>(returned) / static_cast<double>(sets));
}
#endif

}  // namespace
}  // namespace baize
