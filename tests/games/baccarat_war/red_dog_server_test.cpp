// Red Dog through its server alone, on stacked decks: every outcome's credit by the pay table, the
// pushes and the pair's third card booked at the deal, the raise's bounds, requests out of turn,
// the free chips; then every deal of one deck counted through the server.
#include "games/baccarat_war/red_dog/red_dog_server.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "shell/user_controller.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

struct RedDogTable final : RedDogListener, testing::StackedTable {
  RedDogTable() : server(*world, *this) {}

  void OnResponse(RedDogDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(RedDogThirdCardResponse response) override {
    ++answers;
    third = std::move(response);
  }

  RedDogServer server;
  int answers = 0;
  std::optional<RedDogDealResponse> deal;
  std::optional<RedDogThirdCardResponse> third;
};

constexpr int kAnte = 10;

// Ante 10; the raise, when a spread asks for one. credit: everything the round paid in.
TEST(RedDogServer, EachRoundCreditsByThePayTable) {
  struct Case {
    const char* cards;  // the two cards, then the third
    int raise;          // -1: no raise asked (the deal settles)
    RedDogDeal kind;
    int spread;
    int factor;
    int credit;
  };
  const Case cases[] = {
      {"2h 4c 3s", 10, RedDogDeal::Spread, 1, 5, 120},  {"3h 6c 5s", 10, RedDogDeal::Spread, 2, 4, 100},
      {"5h 9c 7s", 0, RedDogDeal::Spread, 3, 2, 30},    {"7h Qc 9s", 5, RedDogDeal::Spread, 4, 1, 30},
      {"7h Jc Js", 10, RedDogDeal::Spread, 3, 0, 0},  // an end is not between
      {"7h Jc 7s", 0, RedDogDeal::Spread, 3, 0, 0},     {"Jh 7c 2s", 10, RedDogDeal::Spread, 3, 0, 0},  // outside
      {"Ah 2c 8s", 0, RedDogDeal::Spread, 11, 1, 20},  // the ace is only high
      {"Kh Ac", -1, RedDogDeal::Consecutive, 0, 0, 10}, {"8h 9c", -1, RedDogDeal::Consecutive, 0, 0, 10},
      {"8h 8c 8s", -1, RedDogDeal::Pair, 0, 11, 120},   {"8h 8c 9s", -1, RedDogDeal::Pair, 0, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    RedDogTable table;
    table.StackDeck(c.cards);
    const Money before = Bankroll();
    table.server.RequestStartGame(kAnte);
    ASSERT_TRUE(table.deal);
    EXPECT_EQ(table.deal->kind, c.kind);
    EXPECT_EQ(table.deal->spread, c.spread);
    if (c.raise < 0) {
      // Settled at the deal: nothing waits.
      EXPECT_EQ(table.server.GetCurrentRound(), RedDogRound::None);
      EXPECT_EQ(table.deal->factor, c.factor);
      EXPECT_EQ(table.deal->booked, Money(c.credit));
      EXPECT_EQ(table.deal->winMoney, Money(kAnte * c.factor));
      EXPECT_EQ(table.deal->card2 >= 0, c.kind == RedDogDeal::Pair);
      EXPECT_EQ(Bankroll(), before - kAnte + c.credit);
    } else {
      EXPECT_EQ(table.server.GetCurrentRound(), RedDogRound::Raise);
      EXPECT_EQ(Bankroll(), before - kAnte) << "a spread books nothing before the third card";
      table.server.RequestConsecutiveCard(c.raise);
      ASSERT_TRUE(table.third);
      EXPECT_EQ(table.third->spread, c.spread);
      EXPECT_EQ(table.third->factor, c.factor);
      EXPECT_EQ(table.third->booked, Money(c.credit));
      EXPECT_EQ(table.third->winMoney, Money((kAnte + c.raise) * c.factor));
      EXPECT_EQ(Bankroll(), before - kAnte - c.raise + c.credit);
    }
    table.ExpectBooked();
  }
}

// A request the hand does not wait for answers nothing and books nothing; so is a raise above
// the ante or below nothing, and a deal without an ante.
TEST(RedDogServer, RequestsOutOfTurnAndRaisesOutOfRangeAreIgnored) {
  RedDogTable table;
  const auto expectIgnored = [&](const auto& request, RedDogRound round) {
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.server.GetCurrentRound(), round);
  };
  expectIgnored([&] { table.server.RequestConsecutiveCard(0); }, RedDogRound::None);
  expectIgnored([&] { table.server.RequestStartGame(0); }, RedDogRound::None);
  table.StackDeck("5h 9c 7s");
  table.server.RequestStartGame(kAnte);
  expectIgnored([&] { table.server.RequestStartGame(kAnte); }, RedDogRound::Raise);
  expectIgnored([&] { table.server.RequestConsecutiveCard(kAnte + 1); }, RedDogRound::Raise);
  expectIgnored([&] { table.server.RequestConsecutiveCard(-1); }, RedDogRound::Raise);
  table.server.RequestConsecutiveCard(kAnte);
  EXPECT_EQ(table.third->booked, Money(60));
  expectIgnored([&] { table.server.RequestConsecutiveCard(kAnte); }, RedDogRound::None);
  table.ExpectBooked();
}

// Every deal draws from a fresh deck: the same cards come again in the next round.
TEST(RedDogServer, EachDealTakesAFreshDeck) {
  RedDogTable table;
  for (int round = 0; round < 2; ++round) {
    table.StackDeck("Kh Ac");
    table.server.RequestStartGame(kAnte);
    EXPECT_EQ(table.deal->card0, testing::Cards("Kh")[0]);
    EXPECT_EQ(table.server.ListCard().size(), 50U);
  }
}

// Twice the ante and the standard grant; before any hand the last bet stands as the ante (44
// when none was stored).
TEST(RedDogServer, FreeChipsAreTwoAntesAndTheGrant) {
  {
    RedDogTable table;
    EXPECT_EQ(testing::GrantFreeChips(table.server), Money(2 * 44 + 3109));
    table.ExpectBooked();
  }
  RedDogTable table;
  table.StackDeck("Kh Ac");
  table.server.RequestStartGame(25);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(2 * 25 + 3109));
}

// Every ordered deal of one deck and third card, through the server: the pair and consecutive
// shares, and the return per ante never raising and raising the ante on spreads of seven or more.
TEST(RedDogServer, EveryDealOfOneDeckGivesTheKnownEdges) {
  RedDogTable table;
  UserController::GetInstance().BankRoll(10'000'000);  // far from the floor and from damped gains
  long pairs = 0;
  long consecutive = 0;
  long deals = 0;
  Money net[2];  // never raising; raising spreads of seven or more
  for (int i = 0; i < 52; ++i) {
    for (int j = 0; j < 51; ++j) {
      ++deals;
      // The third card counts once a deal for a push or a pair (a fiftieth each), once a card
      // otherwise.
      for (int k = 0; k < 50; ++k) {
        for (int policy = 0; policy < 2; ++policy) {
          (*table.world).SetRandom(std::make_unique<testing::StackedRandom>(std::deque<int>{i, j, k}));
          const Money before = UserController::GetInstance().BankRoll();
          table.server.RequestStartGame(kAnte);
          if (table.server.GetCurrentRound() == RedDogRound::Raise) {
            table.server.RequestConsecutiveCard(policy == 1 && table.deal->spread >= 7 ? kAnte : 0);
          }
          net[policy] += UserController::GetInstance().BankRoll() - before;
          if (policy == 0 && k == 0) {
            pairs += table.deal->kind == RedDogDeal::Pair ? 1 : 0;
            consecutive += table.deal->kind == RedDogDeal::Consecutive ? 1 : 0;
          }
        }
      }
    }
  }
  EXPECT_EQ(deals, 52 * 51);
  EXPECT_EQ(pairs, 52 * 3);         // 5.88%
  EXPECT_EQ(consecutive, 12 * 32);  // 14.48%
  const double rounds = static_cast<double>(deals) * 50;
  EXPECT_NEAR(-(net[0] / Money(kAnte)).ToDouble() / rounds, 0.0918853695, 1e-9);  // 9.19%
  EXPECT_NEAR(-(net[1] / Money(kAnte)).ToDouble() / rounds, 0.0315535445, 1e-9);  // 3.16%
}

}  // namespace
}  // namespace baize
