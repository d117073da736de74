// The side bets of the house poker servers: the super royal, the extra card drawn once a hand,
// the pay table in force at the moment of settlement, and the exact worth of every three-card hand.
#include "tablekit/base_game_server_poker.h"

#include <gtest/gtest.h>

#include "shell/user_controller.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

// Hearts: ace 3, nine 35, ten 39, jack 43, queen 47, king 51; the nine of spades 32.
const std::vector<int> kRoyalHearts = {3, 51, 47, 43, 39};

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

struct Server {
  explicit Server(testing::TestWorld& world, GameType game = GameType::CARIBEAN_POKER) : poker(*world, game) {
    poker.GenerateCard(1);
  }
  BaseGameServerPoker poker;
};

TEST(BaseGameServerPoker, TheNineOfTheRoyalsSuitMakesTheSuperRoyalAndTheExtraCardIsDrawnOnceAHand) {
  struct Case {
    const char* name;
    int sixth;
    int value;
    SixCardBonusWinType type;
    int64_t pays;  // table 2, to 1
  };
  const Case cases[] = {
      {"nine of hearts", 35, 1900, SixCardBonusWinType::SuperRoyalFlush, 20000},
      {"nine of spades", 32, 900, SixCardBonusWinType::RoyalFlush, 1000},
      {"king of spades", 48, 900, SixCardBonusWinType::RoyalFlush, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    Server server(world);
    server.poker.ResetStartGame();
    world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing({c.sixth})));
    const Money before = Bankroll();
    const SixCardBonusResult first = server.poker.GetResultSixCard(kRoyalHearts, 10, true);
    EXPECT_EQ(first.hand.handRank, c.value);
    EXPECT_EQ(first.winType, c.type);
    EXPECT_EQ(first.sixCardId, c.sixth);
    EXPECT_EQ(first.winMoney, Money(10 + 10 * c.pays));
    EXPECT_EQ(Bankroll(), before + first.winMoney);
    // Settled again in the same hand: the same extra card, one more card gone from the deck.
    const SixCardBonusResult again = server.poker.GetResultSixCard(kRoyalHearts, 10, true);
    EXPECT_EQ(again.sixCardId, c.sixth);
    EXPECT_EQ(server.poker.ListCard().size(), 50U);
    EXPECT_EQ(server.poker.CurrentWinMoney(), first.winMoney * Money(2));
  }
}

TEST(BaseGameServerPoker, NoStakeSettlesNothingButStillDrawsAndALossCountsTheStake) {
  testing::TestWorld world;
  Server server(world);
  const Money before = Bankroll();
  const SixCardBonusResult none = server.poker.GetResultSixCard(kRoyalHearts, 0, true);
  EXPECT_EQ(none.payout, 0);
  EXPECT_EQ(none.winMoney, Money(0));
  EXPECT_EQ(server.poker.ListCard().size(), 51U);
  EXPECT_EQ(server.poker.CurrentSixCardID(), kEmptyCardSlot);

  const int pair[] = {0, 1, 20};  // two aces and a six
  const ThreeCardBetResult lost = server.poker.GetResultThreeCard(std::vector<int>{8, 21, 46}, 10);
  EXPECT_EQ(lost.payout, 0);
  EXPECT_EQ(lost.loseMoney, Money(10));
  const ThreeCardBetResult won = server.poker.GetResultThreeCard(pair, 10);
  EXPECT_EQ(won.winMoney, Money(20)) << "a multiple of 1 pays the stake back and as much again";
  EXPECT_EQ(server.poker.CurrentLoseMoney(), Money(10));
  EXPECT_EQ(Bankroll(), before + Money(20));
  server.poker.ResetStartGame();
  EXPECT_EQ(server.poker.CurrentWinMoney(), Money(0));
}

TEST(BaseGameServerPoker, ATablePickedDuringARoundPaysThatRoundAndSurvivesARestart) {
  testing::TestWorld world;
  {
    Server server(world, GameType::MIS_STUD);
    const int suitedAkq[] = {3, 51, 47};
    EXPECT_EQ(server.poker.GetResultThreeCard(suitedAkq, 1).payout, 50);
    StoreThreeCardTable(GameType::MIS_STUD, 3);
    EXPECT_EQ(server.poker.GetResultThreeCard(suitedAkq, 1).payout, 200);
  }
  world.Restart();
  Server server(world, GameType::MIS_STUD);
  const TableSettings settings = server.poker.GetSettings();
  EXPECT_EQ(settings.threeCardTable, 3);
  const TableSettings withSwitch = TableSettings::Load(GameType::MIS_STUD, std::vector{TableSwitch::ThreeCardBet});
  EXPECT_TRUE(withSwitch.threeCardBet) << "choosing a table turned the bet off";
}

TEST(BaseGameServerPoker, StakingOneOnEveryThreeCardHandNetsWhatEachTableGivesAway) {
  testing::TestWorld world;
  const int64_t expected[] = {-1708, -1568, -1452, -968, -928};
  for (int table = 0; table < kThreeCardTableCount; ++table) {
    StoreThreeCardTable(GameType::LET_IT_RIDE, table);
    Server server(world, GameType::LET_IT_RIDE);
    int hands = 0;
    for (int a = 0; a < 52; ++a) {
      for (int b = a + 1; b < 52; ++b) {
        for (int c = b + 1; c < 52; ++c) {
          const int cards[] = {a, b, c};
          server.poker.GetResultThreeCard(cards, 1);
          ++hands;
        }
      }
    }
    EXPECT_EQ(hands, 22'100);
    EXPECT_EQ(server.poker.CurrentWinMoney() - Money(hands), Money(expected[table])) << "table " << table;
  }
}

}  // namespace
}  // namespace baize

#include "tests/cards/card_names.h"

namespace baize {
namespace {

// Every six-card hand, scored as the bonus scores it, and what staking 1 on each nets per table.
TEST(BaseGameServerPoker, EverySixCardHandFallsIntoItsBonusClass) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "20 million hands: the optimised build counts them";
#endif
  std::vector<int64_t> counts(static_cast<size_t>(SixCardBonusWinType::None) + 1);
  std::vector<int64_t> nets(kSixCardTableCount);
  testing::ForEachHand<6>([&](std::span<const int> hand) {
    const CardHand scored = GetSixCardBonusHandRank(hand);
    ++counts[static_cast<size_t>(GetSixCardBonusWinType(scored))];
    for (int t = 0; t < kSixCardTableCount; ++t) {
      const int pays = PayOut(SixCardPayTable(t), scored.handRank);
      nets[static_cast<size_t>(t)] += pays > 0 ? pays : -1;
    }
  });
  // In the class order: super royal, royal, straight flush, full house, four of a kind, flush,
  // straight, three of a kind, none.
  EXPECT_EQ(counts, (std::vector<int64_t>{4, 184, 1656, 165984, 14664, 205792, 361620, 732160, 18876456}));
  EXPECT_EQ(nets, (std::vector<int64_t>{-1706976, -2890576, -3034576, -2045616}));
}

}  // namespace
}  // namespace baize
