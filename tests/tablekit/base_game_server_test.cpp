#include "tablekit/base_game_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/table_kit_hooks.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

// A server of the tests' own, to reach what the base keeps for its games.
class TinyServer final : public BaseGameServer {
 public:
  using BaseGameServer::BaseGameServer;
  void Pay(std::initializer_list<Money> amounts) { PayEach(amounts); }
  void Grant(const Money& amount) { GrantFreeChips(amount); }
};

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

TEST(BaseGameServer, DrawsAtTheRandomSourcesIndexOfWhatIsLeftAndRebuildsAnEmptyDeck) {
  testing::TestWorld world;
  BaseGameServer server(*world);
  const int first = server.GetCardFromList(6);
  EXPECT_TRUE(first >= 0 && first < 52);
  EXPECT_EQ(server.ListCard().size(), 311U);

  server.GenerateCard(1);
  Cards drawn;
  while (!server.ListCard().empty()) drawn.push_back(server.GetCardFromList(6));
  std::sort(drawn.begin(), drawn.end());
  Cards each(52);
  std::iota(each.begin(), each.end(), 0);
  EXPECT_EQ(drawn, each);

  // Index 10 of what is left once 51 and 0 are gone is card 11.
  world->SetRandom(std::make_unique<testing::StackedRandom>(std::deque<int>{51, 0, 10}));
  server.GenerateCard(1);
  EXPECT_EQ((Cards{server.GetCardFromList(6), server.GetCardFromList(6), server.GetCardFromList(6)}),
            (Cards{51, 0, 11}));
  EXPECT_EQ(server.ListCard().size(), 49U);
}

TEST(BaseGameServer, TheTestCardForcesEveryDrawOnlyForRankIndexesUpTo49) {
  struct Case {
    int testCard;
    int suit;
    int forced;  // -1: the switch is ignored
  };
  for (const Case c : {Case{12, 1, 49}, Case{0, 3, 3}, Case{49, 1, 197}, Case{50, 1, -1}, Case{-1, 1, -1}}) {
    SCOPED_TRACE(c.testCard);
    testing::TestWorld world;
    BaseGameServer server(*world);
    server.GenerateCard(1);
    server.SetTestCard(true, c.testCard, c.suit);
    const int card = server.GetCardFromList(6);
    const size_t left = server.ListCard().size();
    if (c.forced >= 0) {
      EXPECT_EQ(card, c.forced);
      EXPECT_EQ(server.GetCardFromList(6), c.forced);
      EXPECT_EQ(server.ListCard().size(), 52U);
    } else {
      EXPECT_EQ(left, 51U);
    }
  }
}

TEST(BaseGameServer, TheHigherHandAnalysisListsFlushesThenTheFullHouseThenFourOfAKindOverFiveFrames) {
  struct Case {
    const char* name;
    Cards hand;
    Cards left;
    int value;
    HigherHands expected;
  };
  const Case cases[] = {
      // Kings and fives with no four cards of a suit: the cards left of both paired ranks, the
      // lower rank first, fill the house, and no card makes four of a kind.
      {"two pairs",
       {48, 51, 16, 19, 30},
       {49, 50, 17, 3, 7, 22},
       213,
       {{PokerHandType::FullHouse, {17, 49, 50}}, {PokerHandType::FourOfKind, {}}}},
      // Four hearts and three sevens: the hearts left, then the last seven twice.
      {"four hearts and trips",
       {27, 24, 26, 51, 35, 7},
       {3, 11, 25, 50},
       307,
       {{PokerHandType::FlushHeart, {3, 11}}, {PokerHandType::FullHouse, {25}}, {PokerHandType::FourOfKind, {25}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    BaseGameServer server(*world);
    auto& owner = engine::Node::Create(world->SceneRoot(), "table").AddComponent<engine::Component>();
    std::vector<HigherHands> answers;
    owner.StartRoutine(server.GetHaveHigherRankThanStraight(
        c.hand, c.left, [&](const HigherHands& found) { answers.push_back(found); }));
    world.Frames(3);
    EXPECT_TRUE(answers.empty());
    world.Frames(1);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0], c.expected);
    EXPECT_EQ(server.ListCurrentHigherHand(), c.expected);
    EXPECT_EQ(server.CurrentHand(), c.value);

    server.ResetStartGame();
    EXPECT_TRUE(server.ListCurrentHigherHand().empty());
    EXPECT_FALSE(server.CurrentHand().has_value());
  }
}

// Near a tier of the bankroll's damping a gain written alone can count whole where the same
// gain written with another is damped, so the order and number of writes show.
TEST(BaseGameServer, PayoutsAreWrittenOneByOneInOrderAndNothingAtOrBelowZeroIsWritten) {
  const auto paidFrom = [](std::initializer_list<Money> amounts) {
    testing::TestWorld world;
    TinyServer server(*world);
    UserController::GetInstance().BankRoll(998'000'000);
    server.Pay(amounts);
    EXPECT_EQ(BankrollLedger::Get().payouts, Bankroll() - 998'000'000);
    return Bankroll();
  };
  // 998 million + 2 million reaches the tier without passing it; the half million after is small.
  EXPECT_EQ(paidFrom({2'000'000, 500'000}), 1'000'500'000);
  EXPECT_EQ(paidFrom({500'000, 2'000'000}), 1'000'400'000) << "the larger gain past the tier is damped";
  EXPECT_EQ(paidFrom({2'000'000, 0, -5, 500'000}), 1'000'500'000) << "a zero or a negative amount is skipped";
  EXPECT_EQ(paidFrom({2'500'000}), 1'000'375'000) << "one write of the sum is damped whole";
}

// The grant is shared by games that answer it differently, so it tells the bus nothing itself:
// a table hearing it twice would refresh twice.
TEST(BaseGameServer, FreeChipsAreBookedAsAGiftFromTheFreeBankrollAndAnnouncedByNoOne) {
  testing::TestWorld world;
  TinyServer server(*world);
  UserController::GetInstance().BankRoll(1000);
  int heard = 0;
  world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  server.Grant(3109);
  server.Grant(3129);
  EXPECT_EQ(Bankroll(), 1000 + 3109 + 3129);
  EXPECT_EQ(BankrollLedger::Get().gifts, 3109 + 3129);
  EXPECT_EQ(BankrollLedger::Get().Net(), 3109 + 3129);
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), Money(3109 + 3129));
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace baize
