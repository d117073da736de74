// Poker War through its server alone, on a stacked six-deck shoe: the money of every play against
// every outcome, the counting dealer card, the perfect match by its pay table on the card held at
// the end, the shoe kept and renewed, the requests out of turn and the free chips; then the
// returns of the best play and of the perfect match counted over every deal of a full shoe.
#include "games/baccarat_war/poker_war/poker_war_server.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/games/baccarat_war/poker_war_shoe.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using R = CardHandCompareResult;
using T = PokerWarPerfectMatchType;

// The table's side: records every answer.
struct PokerWarTable final : PokerWarListener, testing::StackedTable {
  PokerWarTable() : server(*world, *this) {}

  void OnResponse(PokerWarDealResponse response) override {
    ++answers;
    deal = response;
  }
  void OnResponse(PokerWarTradeResponse response) override {
    ++answers;
    trade = response;
  }
  void OnResponse(PokerWarResultResponse response) override {
    ++answers;
    result = std::move(response);
  }

  // The next draws are these cards, from the shoe the server will draw from.
  void StackShoe(std::string_view cards) { world->SetRandom(testing::PokerWarDraws(cards, server.ListCard())); }
  // The player's card, the dealer's two, and the card a trade brings.
  void Deal(std::string_view cards, Money side = 0) {
    StackShoe(cards);
    server.RequestStartGame(kAnte, side);
  }

  static constexpr int kAnte = 10;
  PokerWarServer server;
  int answers = 0;
  std::optional<PokerWarDealResponse> deal;
  std::optional<PokerWarTradeResponse> trade;
  std::optional<PokerWarResultResponse> result;
};

TEST(PokerWarServer, EveryPlayAgainstEveryOutcomeMovesTheMoneyOfItsTable) {
  struct Case {
    const char* name;
    const char* cards;  // the player's, the dealer's two, then the traded one
    bool trade;
    PokerWarAction action;
    R result;
    int taken;  // of the bankroll by the hand
    int back;   // to it at the end
    int winShown;
  };
  using A = PokerWarAction;
  const Case cases[] = {
      {"stand, won", "Kh 5c 9d", false, A::Stand, R::Win, 10, 20, 10},
      {"raise, won", "Ah Kc 9d", false, A::Raise, R::Win, 20, 40, 20},
      {"trade, stand, won", "2h 5c 9d Th", true, A::Stand, R::Win, 20, 30, 20},
      {"trade, raise, won: 50 back of 30", "3h 5c 9d Qs", true, A::Raise, R::Win, 30, 50, 30},
      {"stand, drawn", "9h 5c 9d", false, A::Stand, R::Draw, 10, 10, 0},
      {"an ace against an ace and a king: raise, drawn", "Ah Ac Kd", false, A::Raise, R::Draw, 20, 20, 0},
      {"trade, raise, drawn: every stake once", "4h 5c Jd Js", true, A::Raise, R::Draw, 30, 30, 0},
      {"stand, lost", "6h 5c 9d", false, A::Stand, R::Lose, 10, 0, 0},
      {"raise, lost", "Jh Qc 2d", false, A::Raise, R::Lose, 20, 0, 0},
      {"trade, stand, lost: the new card is what counts", "Kh 5c Qd 2s", true, A::Stand, R::Lose, 20, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerWarTable table;
    const Money before = Bankroll();
    table.Deal(c.cards);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_EQ(Bankroll(), before - 10) << "the deal takes the ante";
    if (c.trade) {
      table.server.RequestTrade();
      ASSERT_TRUE(table.trade.has_value());
      EXPECT_EQ(table.trade->oldCard, table.deal->userCard);
      EXPECT_EQ(Bankroll(), before - 20) << "the trade takes one more ante";
    }
    table.server.RequestEndGame(c.action);
    ASSERT_TRUE(table.result.has_value());
    const PokerWarResultResponse& r = *table.result;
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.traded, c.trade);
    EXPECT_EQ(r.winMoney, Money(c.winShown));
    EXPECT_EQ(r.mainBooked, Money(c.back));
    EXPECT_EQ(Bankroll() - before, Money(c.back - c.taken));
    EXPECT_EQ(r.matchType, T::NoMatch) << "no perfect match was placed";
    EXPECT_EQ(r.sideBooked, Money());
    EXPECT_EQ(table.server.GetCurrentRound(), PokerWarRound::None);
    table.ExpectBooked();
  }
}

TEST(PokerWarServer, TheDealersHigherCardCountsAndEqualRanksReportTheSecond) {
  struct Case {
    const char* cards;
    const char* counted;
  };
  const Case cases[] = {{"5h Kc 9d", "Kc"}, {"5h 9d Kc", "Kc"}, {"5h 9c 9d", "9d"}, {"5h 9d 9c", "9c"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    PokerWarTable table;
    table.Deal(c.cards);
    table.server.RequestEndGame(PokerWarAction::Stand);
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(table.result->dealerCardCounted, testing::Cards(c.counted).front());
    EXPECT_EQ(table.result->result, R::Lose);
  }
}

TEST(PokerWarServer, ThePerfectMatchPaysByItsTableOnTheCardHeldAtTheEnd) {
  struct Case {
    const char* name;
    const char* cards;
    bool trade;
    T type;
    int rate;
    int sideBack;  // on 5
  };
  const Case cases[] = {
      {"the very card twice", "As As As", false, T::PerfectBothCard, 100, 505},
      {"both of the rank", "As As Ah", false, T::BothCard, 30, 155},
      {"both of the rank, neither the very card", "As Ac Ah", false, T::BothCard, 30, 155},
      {"the very card once", "As As 7d", false, T::PerfectOneCard, 10, 55},
      {"the very card second", "As 7d As", false, T::PerfectOneCard, 10, 55},
      {"the rank once", "As Ah 7d", false, T::OneCard, 3, 20},
      {"no match", "As Kh 7d", false, T::NoMatch, 0, 0},
      {"a trade makes it", "2h 9c 9d 9s", true, T::BothCard, 30, 155},
      {"a trade breaks it", "9s 9s 9d Kh", true, T::NoMatch, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PokerWarTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, 5);
    EXPECT_EQ(Bankroll(), before - 15) << "the deal takes both stakes";
    if (c.trade) table.server.RequestTrade();
    table.server.RequestEndGame(PokerWarAction::Stand);
    ASSERT_TRUE(table.result.has_value());
    const PokerWarResultResponse& r = *table.result;
    EXPECT_EQ(r.matchType, c.type);
    EXPECT_EQ(r.rate, c.rate);
    EXPECT_EQ(r.sideWin, Money(5 * c.rate));
    EXPECT_EQ(r.sideBooked, Money(c.sideBack));
    EXPECT_EQ(Bankroll() - before, r.mainBooked + Money(c.sideBack) - Money(c.trade ? 20 : 10) - 5);
    table.ExpectBooked();
  }
}

TEST(PokerWarServer, TheShoeIsKeptAtAHundredCardsAndRenewedAtNinetyNine) {
  const auto play = [](PokerWarTable& table, bool trade) {
    table.server.RequestStartGame(1, 0);
    if (trade) table.server.RequestTrade();
    table.server.RequestEndGame(PokerWarAction::Stand);
  };
  PokerWarTable kept;
  // 312 - 100 = 68 hands of three cards and two of four.
  for (int hand = 0; hand < 70; ++hand) play(kept, hand < 2);
  ASSERT_EQ(kept.server.ListCard().size(), 100U);
  play(kept, false);
  EXPECT_EQ(kept.server.ListCard().size(), 97U) << "a hundred left: kept";
  play(kept, false);
  EXPECT_EQ(kept.server.ListCard().size(), 309U) << "ninety-seven left: a fresh shoe";

  PokerWarTable renewed;
  for (int hand = 0; hand < 71; ++hand) play(renewed, false);
  ASSERT_EQ(renewed.server.ListCard().size(), 99U);
  play(renewed, false);
  EXPECT_EQ(renewed.server.ListCard().size(), 309U) << "ninety-nine left: a fresh shoe";
  EXPECT_EQ(renewed.answers, 72 * 2);
}

TEST(PokerWarServer, ARequestOutOfTurnDoesNothing) {
  PokerWarTable table;
  const auto expectIgnored = [&table](const auto& request, PokerWarRound round, const char* what) {
    SCOPED_TRACE(what);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.server.GetCurrentRound(), round);
  };
  PokerWarServer& server = table.server;
  expectIgnored([&] { server.RequestTrade(); }, PokerWarRound::None, "a trade before a deal");
  expectIgnored([&] { server.RequestEndGame(PokerWarAction::Raise); }, PokerWarRound::None, "an end before a deal");
  table.Deal("5h 9c 9d Ks");
  expectIgnored([&] { server.RequestStartGame(10, 0); }, PokerWarRound::Dealt, "a second deal");
  expectIgnored([&] { server.RequestEndGame(PokerWarAction::Trade); }, PokerWarRound::Dealt, "a trade is no end");
  server.RequestTrade();
  expectIgnored([&] { server.RequestTrade(); }, PokerWarRound::Traded, "a second trade");
  server.RequestEndGame(PokerWarAction::Raise);
  expectIgnored([&] { server.RequestEndGame(PokerWarAction::Stand); }, PokerWarRound::None, "a second end");
  expectIgnored([&] { server.RequestTrade(); }, PokerWarRound::None, "a trade after the end");
  table.ExpectBooked();
}

TEST(PokerWarServer, FreeChipsAreTheStandardGrantAlone) {
  PokerWarTable table;
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109));
  table.Deal("5h 9c 9d");
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3109)) << "no stake counts";
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), Money(2 * 3109));
}

// Every deal of a full six-deck shoe, by card ids: the player's card, the dealer's two, and the
// card a trade brings, each weighted by the copies left. The best play: trade a two to a five,
// stand on a six to a ten, raise a jack to an ace (after a trade too). Each play's net per ante
// is the table of the first test.
TEST(PokerWarServer, TheBestPlayAndThePerfectMatchReturnWhatTheShoeGives) {
  constexpr int kIds = 52;
  std::array<int64_t, kIds> left{};
  left.fill(PokerWarServer::kDecks);
  const int64_t total = kIds * PokerWarServer::kDecks;
  const auto net = [](int user, int d1, int d2, bool traded, bool raised) -> int64_t {
    const int p = PointAceHigh(user);
    const int d = PointAceHigh(PokerWarServer::CountedDealerCard(d1, d2));
    if (p > d) return raised ? 2 : 1;
    if (p == d) return 0;
    return -(1 + (raised ? 1 : 0) + (traded ? 1 : 0));
  };
  const auto side = [](int user, int d1, int d2) -> int64_t {
    const int rate = PokerWarServer::RateOf(PokerWarServer::MatchOf(user, d1, d2));
    return rate > 0 ? rate : -1;
  };
  // Sums over the four draws, in units of one ante (one stake) x every ordered four-card deal.
  int64_t main = 0;
  int64_t sideBet = 0;
  int64_t antes = 0;
  for (int u = 0; u < kIds; ++u) {
    const int64_t wu = left[u]--;
    for (int d1 = 0; d1 < kIds; ++d1) {
      const int64_t w1 = wu * left[d1]--;
      for (int d2 = 0; d2 < kIds; ++d2) {
        const int64_t w = w1 * left[d2]--;
        if (PointAceHigh(u) <= 5) {
          for (int n = 0; n < kIds; ++n) {
            const int64_t w4 = w * left[n];
            const bool raised = PointAceHigh(n) >= 11;
            main += w4 * net(n, d1, d2, true, raised);
            sideBet += w4 * side(n, d1, d2);
            antes += w4 * (2 + (raised ? 1 : 0));
          }
        } else {
          const int64_t w4 = w * (total - 3);
          const bool raised = PointAceHigh(u) >= 11;
          main += w4 * net(u, d1, d2, false, raised);
          sideBet += w4 * side(u, d1, d2);
          antes += w4 * (1 + (raised ? 1 : 0));
        }
        ++left[d2];
      }
      ++left[d1];
    }
    ++left[u];
  }
  const double deals = static_cast<double>(total * (total - 1) * (total - 2) * (total - 3));
  EXPECT_NEAR(static_cast<double>(main) / deals, -0.15682, 0.00001) << "per ante";
  EXPECT_NEAR(static_cast<double>(main) / static_cast<double>(antes), -0.09169, 0.00001) << "per unit staked";
  EXPECT_NEAR(static_cast<double>(sideBet) / deals, -0.06402, 0.00001);
}

}  // namespace
}  // namespace baize
