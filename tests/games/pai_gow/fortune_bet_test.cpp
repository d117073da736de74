// The fortune bet pays on the player's seven cards alone; over every seven-card set of the
// 53-card deck its return is a fixed figure.
#include "games/pai_gow/fortune_bet.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>

#include "cards/card.h"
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
      {"Kc Qd 2h 4h 6h 8h Th", PokerHandType::Flush, 4},  // the seventh card makes it
      {"As Ac Jk 9h Jc 4d 2s", PokerHandType::ThreeOfKind, 3},
      {"5c 7d 8h 9s Kc 2d Jk", PokerHandType::Straight, 2},
      {"2c 3d 9h Ts Jc Qd Kh", PokerHandType::Straight, 2},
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

// Over every one of the C(53, 7) = 154,143,080 sets: those without the joker are the 133,784,560
// seven-card hands whose categories the hand strength's own walk counts; those with it are walked
// here, the joker beside each of the C(52, 6) six-card sets.
TEST(FortuneBet, ReturnsItsFigureOverEverySevenCardSet) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "20 million hands: the optimised build walks them";
#endif
  std::map<PokerHandType, int64_t> counts = {
      {PokerHandType::RoyalFlush, 4324},     {PokerHandType::StraightFlush, 37260}, {PokerHandType::FourOfKind, 224848},
      {PokerHandType::FullHouse, 3473184},   {PokerHandType::Flush, 4047644},       {PokerHandType::Straight, 6180020},
      {PokerHandType::ThreeOfKind, 6461620},
  };
  counts[PokerHandType::None] = 133784560 - 4324 - 37260 - 224848 - 3473184 - 4047644 - 6180020 - 6461620;
  std::array<int, 7> seven = {0, 1, 2, 3, 4, 5, kJokerCardId};
  for (;;) {
    ++counts[EvaluateFortune(seven).category];
    int i = 5;
    while (i >= 0 && seven[static_cast<size_t>(i)] == 52 - 6 + i) --i;
    if (i < 0) break;
    ++seven[static_cast<size_t>(i)];
    for (size_t j = static_cast<size_t>(i) + 1; j < 6; ++j) seven[j] = seven[j - 1] + 1;
  }
  EXPECT_EQ(counts, (std::map<PokerHandType, int64_t>{
                        {PokerHandType::RoyalFlush, 26132},
                        {PokerHandType::StraightFlush, 184832},
                        {PokerHandType::FourOfKind, 307472},
                        {PokerHandType::FullHouse, 4188528},
                        {PokerHandType::Flush, 6172088},
                        {PokerHandType::Straight, 11236028},
                        {PokerHandType::ThreeOfKind, 7470676},
                        {PokerHandType::None, 124556196},
                        {PokerHandType::FiveAce, 1128},
                    }));
  // Stake and pay back on each win, per unit staked: 141,401,360 / 154,143,080.
  int64_t returned = 0, sets = 0;
  for (const auto& [category, count] : counts) {
    sets += count;
    for (const FortunePayLine& line : FortunePayTable()) {
      if (line.category == category) returned += count * (1 + line.payFactor);
    }
  }
  EXPECT_EQ(sets, 154143080);
  EXPECT_EQ(returned, 141401360);
}

}  // namespace
}  // namespace baize
