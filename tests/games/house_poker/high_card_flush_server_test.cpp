// High Card Flush through its server alone, on stacked decks: both side bets at the deal by their
// pay tables, the raise allowed by the flush, the raise against the dealer's qualification, the
// fold, the free chips and the requests out of turn; then every seven-card hand counted by suit.
#include "games/house_poker/high_card_flush/high_card_flush_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string_view>
#include <utility>

#include "shell/user_controller.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

// The table's side: records every answer.
struct FlushTable final : HighCardFlushListener, testing::StackedTable {
  // The bases are built before the members, so world already exists when server takes it. The
  // answer count and the stored responses are initialised after server, so its constructor must
  // not answer through the listener.
  FlushTable() : server(*world, *this) {}

  void OnResponse(HighCardFlushDealResponse response) override {
    // Each of the three overloads counts here, so a test can tell that a request drew no answer of
    // any kind, even when an earlier response is still stored.
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(HighCardFlushResultResponse response) override {
    ++answers;
    result = std::move(response);
  }
  void OnResponse(HighCardFlushFoldResponse response) override {
    ++answers;
    fold = std::move(response);
  }

  // Deals the player's seven and the dealer's seven, drawn one to each in turn.
  void Deal(std::string_view user, std::string_view dealer, Money flush = 0, Money straightFlush = 0) {
    const std::vector<int> u = testing::Cards(user);
    const std::vector<int> d = testing::Cards(dealer);
    std::vector<int> order;
    // The loop runs to the player's length and indexes the dealer's cards with the same i, so both
    // strings must hold the same number of cards.
    for (size_t i = 0; i < u.size(); ++i) {
      order.push_back(u[i]);
      order.push_back(d[i]);
    }
    // The stacked source has to be in place before the request below, because the deal draws from
    // it.
    world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(order)));
    server.RequestStartGame(kAnte, flush, straightFlush);
  }

  static constexpr int kAnte = 10;
  HighCardFlushServer server;
  int answers = 0;
  // These stay empty until the matching response arrives, so has_value() tells whether a request
  // was answered at all.
  std::optional<HighCardFlushDealResponse> deal;
  std::optional<HighCardFlushResultResponse> result;
  std::optional<HighCardFlushFoldResponse> fold;
};

constexpr std::string_view kDealer = "8c 7c 5c 2s 4s 3d 6d";  // three clubs to the eight: no qualifier

TEST(HighCardFlushServer, BothSideBetsPayAtTheDealByTheirLengths) {
  struct Case {
    const char* name;
    const char* cards;
    int flush, straightFlush;  // the lengths found
    int highestRaise;
    int back;  // what the deal credits on 10 on each side bet
  };
  // The credit includes the stake: a bet of 10 paid at f to 1 brings back 10 * f + 10, and a
  // losing one brings 0. A four-card run gets 10 * 2 + 10 = 30 from the flush bet and 10 * 60 + 10
  // = 610 from the straight-flush bet.
  const Case cases[] = {
      {"three of a suit, no run", "2h 5h 9h 3s 7s Jc Kd", 3, 0, 1, 0},
      {"a run of two pays nothing", "2h 3h 9h 3s 7s Jc Kd", 3, 2, 1, 0},
      {"two of a suit are never searched for a run", "2h 3h 9c 3s 4s Jc Kd", 2, 0, 1, 0},
      {"a three-card straight flush, whatever the flush bet does", "2h 3h 4h 9s 7s Jc Kd", 3, 3, 1, 80},
      {"four: 2 and 60 to 1", "2h 3h 4h 5h 9s Jc Kd", 4, 4, 1, 30 + 610},
      {"five of a suit, no run", "2h 5h 9h Jh Kh 3s 7d", 5, 0, 2, 60},
      {"a run of five in spades", "9s Ts Js Qs Ks 2h 9d", 5, 5, 2, 60 + 1010},
      {"six, the ace low", "As 2s 3s 4s 5s 6s 9h", 6, 6, 3, 760 + 10'010},
      {"seven, the ace low before a two: a run of two", "2h 4h 6h 8h Th Qh Ah", 7, 2, 3, 3010},
      {"seven in a run", "8c 9c Tc Jc Qc Kc Ac", 7, 7, 3, 3010 + 80'010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlushTable table;
    const Money before = Bankroll();
    table.Deal(c.cards, "2d 3d 4d 5d 6c 7c 8s", 10, 10);
    ASSERT_TRUE(table.deal.has_value());
    const HighCardFlushDealResponse& d = *table.deal;
    EXPECT_EQ(static_cast<int>(d.userHand.HighestFlush().size()), c.flush);
    EXPECT_EQ(static_cast<int>(d.straightFlush.size()), c.straightFlush);
    EXPECT_EQ(d.highestRaise, c.highestRaise);
    // The expected factors come from the server's own pay functions, so these lines only tie the
    // response to the table. The literal credits behind the bankroll check below are what pin the
    // pays themselves.
    EXPECT_EQ(d.flushBet.factor, HighCardFlushServer::FlushPay(static_cast<size_t>(c.flush)));
    EXPECT_EQ(d.straightFlushBet.factor, HighCardFlushServer::StraightFlushPay(static_cast<size_t>(c.straightFlush)));
    EXPECT_EQ(d.flushBet.win, Money(10 * d.flushBet.factor));
    EXPECT_EQ(d.straightFlushBet.win, Money(10 * d.straightFlushBet.factor));
    // The 30 is the ante and two side bets of 10. No part of the ante is back yet, since the hand
    // itself is still undecided: four in a run nets 640 - 30 = 610.
    EXPECT_EQ(Bankroll() - before, Money(c.back - 30));
    table.ExpectBooked();
  }

  // The same seven-card run as the last case, now with both side stakes left at zero, so only the
  // ante leaves the bankroll.
  FlushTable table;
  const Money before = Bankroll();
  table.Deal("8c 9c Tc Jc Qc Kc Ac", "2d 3d 4d 5d 6h 7h 8s");
  EXPECT_EQ(table.deal->flushBet.win, Money()) << "an unstaked bet never pays";
  EXPECT_EQ(table.deal->straightFlushBet.factor, 0);
  EXPECT_EQ(table.deal->straightFlush.size(), 7U) << "the run is found unstaked too";
  EXPECT_EQ(Bankroll() - before, Money(-10));
}

TEST(HighCardFlushServer, TheRaiseSettlesAgainstTheDealersQualification) {
  struct Case {
    const char* name;
    const char* user;
    const char* dealer;
    int raise;
    // Ante and raise together: a qualified win at 3x gives 10 + 30 = 40, a loss at 1x gives -10 -
    // 10 = -20, and an unqualified dealer gives 10 at any raise.
    int net;  // of the hand, ante 10
    CardHandCompareResult compare;
    bool qualified;
  };
  using R = CardHandCompareResult;
  // Passing kDealer.data() as a C string works because the view spans a whole string literal,
  // whose terminator follows it. A view of part of a string would run on past its end.
  const Case cases[] = {
      {"unqualified, 2x: the ante pays, the raise comes back", "2h 5h 9h Jh Kh 3s 7d", kDealer.data(), 2, 10, R::Win,
       false},
      {"unqualified over a better dealer: the result passes unchanged", "2h 3h 7s 8s Tc Jc 4d", kDealer.data(), 1, 10,
       R::Lose, false},
      {"won 3x over a four-card flush", "2h 5h 9h Jh Kh Qh 3s", "2c 5c 8c Tc 4s 6d 7d", 3, 40, R::Win, true},
      {"beaten by a four-card flush", "2h 5h 9h 3s 7s Jc Kd", "2c 5c 8c Tc 4s 6d 7d", 1, -20, R::Lose, true},
      {"equal threes card by card: both come back", "Ah 9h 5h 2c 3c 4d 6d", "As 9s 5s 7c 8c Td Jd", 1, 0, R::Draw,
       true},
      {"equal lengths, the first difference decides", "Ah 9h 4h 2c 3c 4d 6d", "As 9s 5s 7c 8c Td Jd", 1, -20, R::Lose,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlushTable table;
    const Money before = Bankroll();
    table.Deal(c.user, c.dealer);
    table.server.RequestRaise(c.raise);
    ASSERT_TRUE(table.result.has_value());
    const HighCardFlushResultResponse& r = *table.result;
    EXPECT_EQ(Bankroll() - before, Money(c.net));
    // The comparison is reported as the cards stand, apart from the money: against an unqualified
    // dealer it can say Lose while the ante still pays.
    EXPECT_EQ(r.compareResult, c.compare);
    EXPECT_EQ(r.isDealerQualified, c.qualified);
    EXPECT_EQ(r.raiseCount, c.raise);
    EXPECT_EQ(r.betMoney, Money(10 * c.raise));
    EXPECT_EQ(r.anteWin, Money(c.net > 0 ? 10 : 0));
    // The raise wins only against a qualified dealer. In the first case 20 is staked and returned,
    // so the win is 0; in the 3x win it is 30.
    EXPECT_EQ(r.betWin, Money(c.qualified && c.net > 0 ? 10 * c.raise : 0));
    EXPECT_EQ(table.server.GetCurrentRound(), HighCardFlushRound::Entry);
    table.ExpectBooked();
  }
}

TEST(HighCardFlushServer, TheDealerQualifiesWithFourOfASuitOrANineHighThree) {
  struct Case {
    const char* cards;
    bool qualified;
  };
  // A nine counts only inside the longest suit: the fifth hand has 9d, but its longest suit is
  // three spades to the eight. Four of a suit need no nine, as the fourth hand shows.
  const Case cases[] = {
      {"8c 7c 5c 2s 4s 3d 6d", false},
      {"9c 3c 2c 8s 4s 5d 6d", true},
      {"Ac 3c 2c 8s 4s 5d 6d", true},
      {"2c 3c 4c 5c 7s 8d 9h", true},
      {"2c 3c 6s 7s 8d 9d Th", false},
      // Two threes: the better one is the flush, so a nine in either qualifies, in any suit order.
      {"8c 7c 5c 9s 3s 2s Kd", true},
      {"9c 3c 2c 8s 7s 5s Kd", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    EXPECT_EQ(HighCardFlushServer::IsDealerQualified(HighCardFlushServer::HandOf(testing::Cards(c.cards))),
              c.qualified);
  }
}

TEST(HighCardFlushServer, AFoldBooksNothingAndARequestOutOfTurnIsIgnored) {
  FlushTable table;
  // Checks both signs of a request being dropped: no new answer and an unchanged bankroll. The
  // requests run in sequence on one table, so each depends on the round the earlier ones left.
  const auto ignored = [&table](const char* name, auto request) {
    SCOPED_TRACE(name);
    const int answers = table.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(table.answers, answers);
    EXPECT_EQ(Bankroll(), before);
  };
  ignored("a raise before any deal", [&] { table.server.RequestRaise(1); });
  ignored("a fold before any deal", [&] { table.server.RequestFold(); });
  const Money before = Bankroll();
  table.Deal("2h 5h 9h Jh Kh 3s 7d", kDealer, 5, 5);
  ignored("a second deal over the hand", [&] { table.server.RequestStartGame(10, 0, 0); });
  ignored("a raise beyond what a five-card flush allows", [&] { table.server.RequestRaise(3); });
  ignored("no raise at all", [&] { table.server.RequestRaise(0); });
  // This is answered only if the refused deal and raises above left the decision open.
  table.server.RequestFold();
  ASSERT_TRUE(table.fold.has_value());
  EXPECT_EQ(table.fold->dealerHand.HighestFlush().size(), 3U) << "the dealer's flush, to show";
  // Five hearts pay 5 to 1 on the stake of 5, so 25 + 5 = 30 comes back at the deal. The hearts
  // hold no run, so the other side bet is lost, and the fold gives up the ante: 10 up in all.
  EXPECT_EQ(Bankroll() - before, Money(-10 - 5 - 5 + 30)) << "the flush bet stays paid";
  ignored("a raise after the fold", [&] { table.server.RequestRaise(1); });
  table.ExpectBooked();
}

TEST(HighCardFlushServer, FreeChipsAreTheAnteOrTheLastBetBeforeAnyHandWithTheReward) {
  FlushTable table;
  UserController::GetInstance().LastBet(0, 42);
  // 42 + 3,109 = 3,151. The next grant gives the same although the last bet is now 50, because the
  // ante is already set.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3151));
  UserController::GetInstance().LastBet(0, 50);
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3151)) << "the grant took the last bet as the ante";
  table.Deal("2h 5h 9h Jh Kh 3s 7d", kDealer);
  table.server.RequestFold();
  // The deal replaced the ante of 42 with 10, and 10 + 3,109 = 3,119.
  EXPECT_EQ(testing::GrantFreeChips(table.server), Money(3119)) << "the ante is kept after the hand";
}

// Every seven-card hand, counted exactly by its suits: a hand's flush, its straight flush and the
// dealer's qualification depend only on the ranks each suit holds, so each suit's rank sets are
// judged by the ranker once and the four suits combined by count.
TEST(HighCardFlushServer, EverySevenCardHandCountsAsThePayTablesSay) {
  constexpr int kMax = HighCardFlushServer::kHandCards;
  // Rank sets of one suit by size, longest run and whether a nine or better is among them.
  std::array<std::array<std::array<int64_t, 2>, kMax + 1>, kMax + 1> suit = {};
  // Each mask is one set of ranks, a bit per rank. The empty set counts too, since a hand may lack
  // a suit altogether.
  for (int mask = 0; mask < (1 << 13); ++mask) {
    const int k = std::popcount(static_cast<unsigned>(mask));
    if (k > kMax) continue;
    std::vector<int> ids;
    for (int rank = 0; rank < 13; ++rank) {
      // Hearts stand in for every suit: the sets are judged by rank alone, so one table serves all
      // four.
      if ((mask & (1 << rank)) != 0) ids.push_back(rank * 4 + static_cast<int>(CardSuit::Hearts));
    }
    const auto run = HighCardFlushHandRanker::CalculateStraightFlushHand(HighCardFlushCardHand(ids)).size();
    const bool nine =
        HighCardFlushHandRanker::IsNineHigh(HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(ids)));
    ++suit[static_cast<size_t>(k)][run][nine ? 1 : 0];
  }
  // By cards so far, longest suit, a nine in a longest suit, and longest run.
  using State = std::array<std::array<std::array<std::array<int64_t, kMax + 1>, 2>, kMax + 1>, kMax + 1>;
  State hands = {};
  // One way to hold no cards before any suit is added; every later count is multiplied up from it.
  hands[0][0][0][0] = 1;
  for (int s = 0; s < 4; ++s) {
    // A fresh table for each suit, so that a suit's cards are added exactly once to the hands
    // built before it.
    State next = {};
    for (int n = 0; n <= kMax; ++n)
      for (int len = 0; len <= kMax; ++len)
        for (int nine = 0; nine < 2; ++nine)
          for (int run = 0; run <= kMax; ++run) {
            const int64_t ways = hands[n][len][nine][run];
            if (ways == 0) continue;
            for (int k = 0; n + k <= kMax; ++k)
              for (int r = 0; r <= kMax; ++r)
                for (int q = 0; q < 2; ++q) {
                  const int64_t sets = suit[k][r][q];
                  if (sets == 0) continue;
                  const int longest = std::max(len, k);
                  // A longer suit brings its own nine flag, a shorter one changes nothing, and a
                  // tie keeps a nine from either. With 8-7-5 held, adding 9-3-2 turns the flag on;
                  // adding only 9-3 does not.
                  const int nineAtLongest = k > len ? q : (k == len ? (nine | q) : nine);
                  // The choices in different suits are independent, so the counts multiply. The
                  // longest run may lie in another suit than the longest flush.
                  next[n + k][longest][nineAtLongest][std::max(run, r)] += ways * sets;
                }
          }
    hands = next;
  }
  std::array<int64_t, kMax + 1> flush = {};
  std::array<int64_t, kMax + 1> straight = {};
  int64_t total = 0, qualified = 0;
  for (int len = 0; len <= kMax; ++len)
    for (int nine = 0; nine < 2; ++nine)
      for (int run = 0; run <= kMax; ++run) {
        // Only states with exactly seven cards are hands; the smaller sums were steps on the way.
        const int64_t ways = hands[kMax][len][nine][run];
        total += ways;
        flush[len] += ways;
        straight[run] += ways;
        if (len > 3 || (len == 3 && nine == 1)) qualified += ways;
      }
  // All ways to choose 7 of 52 cards, which shows that the combination neither lost nor repeated a
  // hand.
  EXPECT_EQ(total, 133'784'560);
  // Seven cards in four suits force at least two of one suit, so the first two counts are zero.
  // Seven of a suit are 4 * 1,716 = 6,864.
  EXPECT_EQ(flush,
            (std::array<int64_t, kMax + 1>{0, 0, 24'676'704, 78'881'088, 26'137'540, 3'814'668, 267'696, 6'864}));
  // No run of one is ever reported: a hand has none or at least two. The 32 runs of seven are
  // eight starting ranks, the low ace included, in four suits.
  EXPECT_EQ(straight,
            (std::array<int64_t, kMax + 1>{71'180'096, 0, 53'243'752, 8'642'932, 676'196, 39'960, 1'592, 32}));
  EXPECT_EQ(qualified, 100'825'036);
  int64_t flushNet = 0, straightNet = 0;
  for (int len = 0; len <= kMax; ++len) {
    const int pay = HighCardFlushServer::FlushPay(static_cast<size_t>(len));
    // One unit staked on each hand: a paying length wins its factor, any other loses the unit.
    flushNet += flush[len] * (pay > 0 ? pay : -1);
    const int straightPay = HighCardFlushServer::StraightFlushPay(static_cast<size_t>(len));
    straightNet += straight[len] * (straightPay > 0 ? straightPay : -1);
  }
  // About 7.5% of the units staked; the straight-flush bet below loses about 13.1%. A change to
  // any pay in either table moves these sums.
  EXPECT_EQ(flushNet, -10'072'972) << "units over every hand";
  EXPECT_EQ(straightNet, -17'507'564);
}

}  // namespace
}  // namespace baize
