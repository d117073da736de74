// Sic Bo through its server alone, with the dice stacked: every roll's winning spots and pays,
// the books of a round, and the free chips.
#include "games/dice_and_machines/sicbo/sicbo_server.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using T = SicboBetSlotType;

// The user controller is one shared instance, so the tests compare the bankroll before and after a
// roll instead of relying on its absolute value.
Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// Stands in for the table: it sends a board to the server and keeps each answer the server hands
// back through the listener.
struct SicboTable final : SicboListener {
  SicboTable() : server(*world, *this) { UserController::GetInstance().BankRoll(1'000'000); }
  void OnResponse(SicboStartGameResponse response) override { answers.push_back(std::move(response)); }
  // Rolls these dice against the stakes by spot, sent in board order.
  const SicboStartGameResponse& Roll(const SicboDice& dice, const std::vector<Money>& stakes) {
    // A fresh source for each roll, so that no value left from an earlier roll can shift the three
    // dice.
    world->SetRandom(std::make_unique<testing::StackedRandom>(std::deque<int>{dice[0], dice[1], dice[2]}));
    std::vector<SicboStake> board;
    // Every spot is sent, the empty ones with a stake of zero, so the list must hold
    // kSicboSpotCount amounts.
    for (int spot = 0; spot < kSicboSpotCount; ++spot)
      board.push_back({SpotType(spot), stakes[static_cast<size_t>(spot)]});
    server.RequestStartGame(board);
    // The answer must have arrived by the time the request returns. The reference points into a
    // growing vector, so it has to be used before the next Roll, which may move the answers.
    return answers.back();
  }

  // Declared ahead of the server, which is constructed with a reference to this world.
  testing::TestWorld world;
  SicboServer server;
  std::vector<SicboStartGameResponse> answers;
};

// A roll's wins by spot, 0 where none.
std::vector<Money> WinsBySpot(const SicboStartGameResponse& roll) {
  std::vector<Money> wins(kSicboSpotCount);
  // The win excludes the stake: 10 on a total of four gives 620 here, while 630 is paid back.
  for (const SicboWin& win : roll.wins) wins[static_cast<size_t>(SpotIndex(win.slot))] = win.win;
  return wins;
}

// Builds a whole board from the few spots named. The others stay at zero, and a spot named twice
// keeps its last amount.
std::vector<Money> On(std::initializer_list<std::pair<T, Money>> stakes) {
  std::vector<Money> board(kSicboSpotCount);
  for (const auto& [type, stake] : stakes) board[static_cast<size_t>(SpotIndex(type))] = stake;
  return board;
}

// Over the 216 rolls with one unit on every spot: how often each spot wins and what it returns,
// stake included, in units.
TEST(SicboServer, EveryRollPaysEachSpotItsWinsAndReturnOverTheTwoHundredSixteenRolls) {
  SicboTable table;
  std::array<int, kSicboSpotCount> wins{};
  std::array<Money, kSicboSpotCount> returned{};
  const std::vector<Money> everySpot(kSicboSpotCount, Money(1));
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) {
      for (int c = 1; c <= 6; ++c) {
        const Money before = Bankroll();
        const SicboStartGameResponse& roll = table.Roll({a, b, c}, everySpot);
        // Three ones or three sixes win the fewest spots, five: parity, their triple, any triple,
        // the double and the face. They have no size and no total.
        ASSERT_GE(roll.winning.size(), 5U) << a << b << c;
        const std::vector<Money> won = WinsBySpot(roll);
        for (const T type : roll.winning) {
          const auto spot = static_cast<size_t>(SpotIndex(type));
          ++wins[spot];
          // Every spot carries one unit, so each winner returns that unit and its win.
          returned[spot] += Money(1) + won[spot];
        }
        EXPECT_EQ(Bankroll() - before, roll.paidBack - kSicboSpotCount) << a << b << c;
      }
    }
  }
  struct Case {
    T first;
    int spots;
    int wins;
    int returns;
  };
  // Wins times return per unit: a double wins 16 rolls at 12 units, 192. A face shows once in 75
  // rolls, twice in 15 and three times in 1, so 75 x 2 + 15 x 3 + 13 = 208. Big has 107 wins, not
  // 108, because three sixes do not count.
  const Case cases[] = {
      {T::BIG, 2, 107, 214},     {T::ODD, 2, 108, 216},      {T::TRIPLE_1, 6, 1, 181}, {T::TRIPLE_ANY, 1, 6, 192},
      {T::DOUBLE_1, 6, 16, 192}, {T::COMB_1_2, 15, 30, 210}, {T::DICE_1, 6, 91, 208},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < c.spots; ++i) {
      // Spots of one kind have consecutive indexes, so the first and a count cover the group.
      const auto spot = static_cast<size_t>(SpotIndex(c.first) + i);
      EXPECT_EQ(wins[spot], c.wins) << "spot " << spot;
      EXPECT_EQ(returned[spot], c.returns) << "spot " << spot;
    }
  }
  // Both tables start at a total of 4 and read the same backwards, since totals t and 21 - t are
  // equally likely. A 4 comes up in three rolls at 63 units each, 189.
  const int totalWins[] = {3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3};
  const int totalReturns[] = {189, 192, 190, 195, 189, 200, 189, 189, 200, 189, 195, 190, 192, 189};
  for (int total = 4; total <= 17; ++total) {
    const auto spot = static_cast<size_t>(SpotIndex(Total(total)));
    EXPECT_EQ(wins[spot], totalWins[total - 4]) << "total " << total;
    EXPECT_EQ(returned[spot], totalReturns[total - 4]) << "total " << total;
  }
}

TEST(SicboServer, TheWinningSpotsComeInTheOrderOfTheWinTestAndTriplesStillWinBigOrSmall) {
  struct Case {
    SicboDice dice;
    std::vector<T> winning;
  };
  // The order is size, parity, triple, any triple, double, total, combinations, then faces, the
  // last two in rising order.
  const Case cases[] = {
      {{4, 4, 4}, {T::BIG, T::EVEN, T::TRIPLE_4, T::TRIPLE_ANY, T::DOUBLE_4, T::TOTAL_12, T::DICE_4}},
      {{1, 1, 1}, {T::ODD, T::TRIPLE_1, T::TRIPLE_ANY, T::DOUBLE_1, T::DICE_1}},
      {{6, 6, 6}, {T::EVEN, T::TRIPLE_6, T::TRIPLE_ANY, T::DOUBLE_6, T::DICE_6}},
      {{2, 2, 5}, {T::SMALL, T::ODD, T::DOUBLE_2, T::TOTAL_9, T::COMB_2_5, T::DICE_2, T::DICE_5}},
      {{1, 3, 6},
       {T::SMALL, T::EVEN, T::TOTAL_10, T::COMB_1_3, T::COMB_1_6, T::COMB_3_6, T::DICE_1, T::DICE_3, T::DICE_6}},
  };
  for (const Case& c : cases) EXPECT_EQ(WinningSpots(c.dice), c.winning) << c.dice[0] << c.dice[1] << c.dice[2];

  // A face pays by how many dice show it: 1, 2, and 12 (not 3) on all three.
  EXPECT_EQ(WinFactor(T::DICE_4, {4, 4, 4}), 12);
  EXPECT_EQ(WinFactor(T::DICE_2, {2, 2, 5}), 2);
  EXPECT_EQ(WinFactor(T::DICE_5, {2, 2, 5}), 1);
  // A type that is no face keeps a factor of one, which leaves its pay unscaled.
  EXPECT_EQ(WinFactor(T::NONE, {1, 2, 3}), 1);
}

TEST(SicboServer, ARoundTakesEveryStakeAndPaysEachWinnerItsStakeAndWin) {
  SicboTable table;
  struct Case {
    const char* name;
    SicboDice dice;
    std::vector<Money> stakes;
    Money change;  // the bankroll's, over the round
    std::vector<std::pair<T, Money>> wins;
  };
  // The change counts winners' wins less losers' stakes. For 3, 3, 5 the combination wins 4 x 6 =
  // 24, the double 11, and the lost triple costs 1, so 34.
  const Case cases[] = {
      {"a total of four", {1, 1, 2}, On({{T::TOTAL_4, 10}}), 620, {{T::TOTAL_4, 620}}},
      {"nothing wins", {1, 1, 2}, On({{T::BIG, 10}, {T::TRIPLE_6, 5}}), -15, {}},
      {"a triple wins big at evens",
       {4, 4, 4},
       On({{T::BIG, 10}, {T::DICE_4, 2}, {T::SMALL, 7}}),
       10 + 24 - 7,
       {{T::BIG, 10}, {T::DICE_4, 24}}},
      {"odd and even return exactly one", {1, 2, 4}, On({{T::ODD, 3}, {T::EVEN, 3}}), 0, {{T::ODD, 3}}},
      {"a combination and a double",
       {3, 3, 5},
       On({{T::COMB_3_5, 4}, {T::DOUBLE_3, 1}, {T::TRIPLE_ANY, 1}}),
       24 + 11 - 1,
       {{T::COMB_3_5, 24}, {T::DOUBLE_3, 11}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read again for each case, because the bankroll carries over from one round to the next.
    const Money before = Bankroll();
    const SicboStartGameResponse& roll = table.Roll(c.dice, c.stakes);
    EXPECT_EQ(Bankroll() - before, c.change);
    EXPECT_EQ(roll.dice, c.dice);
    std::vector<Money> wins(kSicboSpotCount);
    for (const auto& [type, win] : c.wins) wins[static_cast<size_t>(SpotIndex(type))] = win;
    // Compares the full board, so a win on a spot that should have none fails as well.
    EXPECT_EQ(WinsBySpot(roll), wins);
    EXPECT_EQ(roll.credited, roll.paidBack) << "each winner's stake and win reach the bankroll";
    EXPECT_FALSE(roll.winning.empty()) << "the winning spots come even without a stake on them";
  }
}

TEST(SicboServer, TheFreeChipsAreTwiceTheAdAmountAndTheTableHearsOfThem) {
  SicboTable table;
  int heard = 0;
  // Registered before the request, so that a message sent during the call is counted.
  table.world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&heard] { ++heard; });
  const Money before = Bankroll();
  table.server.RequestGetMoneyAfterWatchAds();
  EXPECT_EQ(Bankroll() - before, 6'218);
  // This count is checked as an absolute figure, so it has to stand at zero before the request.
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), 6'218);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace baize
