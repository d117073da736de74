#include "games/blackjack/caribbean/caribbean_blackjack_server.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "cards/hand_strength.h"
#include "games/blackjack/caribbean/caribbean_poker_bet.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"

namespace baize {
namespace {

using testing::BlackjackBench;
using testing::C;
using testing::RoundCase;
using Bench = BlackjackBench<CaribbeanBlackjackServer>;
using A = BlackjackAction;

// Draw order: the up card, the hole card, then hand 1, hand 2, hand 1, hand 2, then every draw.
TEST(CaribbeanBlackjackServer, StackedRoundsNetTheirExactPaysAndOneFee) {
  const RoundCase cases[] = {
      // Natural 12 + 10 back, 20 beats 16, a pair of kings pays even money on the poker bet.
      {"natural, 20 and kings",
       {C(9, 's'), C(7, 'c'), C(14, 's'), C(13, 'd'), C(13, 'h'), C(12, 'c')},
       "S",
       30,
       10,
       10},
      // Doubled 11 takes a 2 and plays on to 21; the eights split, the first takes a 3 and a king.
      {"double plays on, split once",
       {C(6, 's'), C(10, 'c'), C(5, 'h'), C(8, 's'), C(6, 'h'), C(8, 'd'), C(2, 'c'), C(8, 'c'), C(3, 'd'), C(10, 's'),
        C(13, 's')},
       "DHPHS",
       38},
      // A dealer blackjack: the natural pushes, hand 2 loses unplayed, the insurance pays 2 to 1.
      {"insured", {C(14, 's'), C(13, 'c'), C(14, 'h'), C(9, 'c'), C(12, 'd'), C(9, 'd')}, "I", -2},
      {"uninsured", {C(14, 's'), C(13, 'c'), C(14, 'h'), C(9, 'c'), C(12, 'd'), C(9, 'd')}, "N", -12},
      // Bet 1: the natural wins 1.2 exactly.
      {"exact 6:5", {C(10, 'd'), C(7, 'c'), C(14, 'd'), C(10, 'h'), C(11, 's'), C(9, 'h')}, "S", Money(1) / 5, 1},
      // Pairs of twos to nines push the poker bet; high card loses it; the dealer stands on soft 16.
      {"nines push the poker bet",
       {C(14, 'c'), C(5, 'd'), C(9, 's'), C(10, 'd'), C(9, 'h'), C(13, 'd')},
       "NSS",
       18,
       10,
       10},
      {"high card loses it",
       {C(6, 'c'), C(10, 'd'), C(9, 's'), C(4, 'd'), C(8, 'h'), C(13, 'c'), C(5, 's')},
       "SHS",
       8,
       10,
       10},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    EXPECT_EQ(bench.Play(c.cards, c.script, c.bet, c.match), c.net);
    EXPECT_EQ(bench.table.results.size(), 1U);
  }
}

TEST(CaribbeanBlackjackServer, ActionsOfferDoubleOnDealtHandsAndTheHandASplitPutsInPlay) {
  Bench bench;
  bench.Stack({C(6, 's'), C(10, 'c'), C(5, 'h'), C(8, 's'), C(6, 'h'), C(8, 'd'), C(2, 'c'), C(8, 'c'), C(3, 'd'),
               C(10, 's'), C(13, 's')});
  ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));
  const BlackjackStartGameResponse& start = bench.table.starts.at(0);
  EXPECT_EQ(start.next.pot, 1);
  EXPECT_EQ(start.next.listAction, (std::vector{A::Double, A::Hit, A::Stand}));
  ASSERT_EQ(start.dealtPots.size(), 2U);
  EXPECT_EQ(start.dealtPots[1].pot, 2);
  EXPECT_EQ(start.dealtPots[1].cards, (std::vector{C(8, 's'), C(8, 'd')}));
  EXPECT_EQ(start.dealtPots[1].rank.point, 16);
  EXPECT_TRUE(start.dealtPots[1].canSplit);
  EXPECT_FALSE(start.dealtPots[0].canSplit);

  ASSERT_TRUE(bench.server.RequestDouble());  // 13, and the doubled hand plays on
  EXPECT_EQ(bench.table.hits.back().next.listAction, (std::vector{A::Hit, A::Stand}));
  EXPECT_FALSE(bench.server.RequestDouble());
  ASSERT_TRUE(bench.server.RequestHit());  // 21 ends hand 1
  EXPECT_EQ(bench.table.hits.back().next.pot, 2);
  EXPECT_EQ(bench.table.hits.back().next.listAction, (std::vector{A::Double, A::Hit, A::Stand, A::Split}));
  ASSERT_TRUE(bench.server.RequestSplit());
  EXPECT_EQ(bench.table.splits.back().next.pot, 5);
  EXPECT_EQ(bench.table.splits.back().next.listAction, (std::vector{A::Double, A::Hit, A::Stand}));
  ASSERT_TRUE(bench.server.RequestHit());  // 21 ends pot 5
  EXPECT_EQ(bench.table.hits.back().next.pot, 6);
  EXPECT_EQ(bench.table.hits.back().next.listAction, (std::vector{A::Hit, A::Stand}));
  EXPECT_FALSE(bench.server.RequestDouble());
  EXPECT_FALSE(bench.server.RequestSplit()) << "split hands never split";
}

// A split hand of 21 is passed wherever it lies; the other is played. Any two ten-valued cards split.
TEST(CaribbeanBlackjackServer, SplitHandsOfTwentyOneArePassed) {
  struct Case {
    const char* name;
    std::deque<int> cards;  // after the dealer's 9-8
    std::string script;
    std::vector<int> stood;
  };
  const Case cases[] = {
      {"first split hand 21", {C(13, 's'), C(9, 'c'), C(12, 'h'), C(9, 'd'), C(14, 'c'), C(5, 'h')}, "PS", {4, 2}},
      {"second split hand 21", {C(13, 's'), C(9, 'c'), C(12, 'h'), C(9, 'd'), C(5, 'c'), C(14, 'h')}, "PS", {3, 2}},
      {"both 21", {C(13, 's'), C(9, 'c'), C(12, 'h'), C(9, 'd'), C(14, 'c'), C(14, 'h')}, "P", {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    std::deque<int> cards = {C(9, 's'), C(8, 'c')};
    cards.insert(cards.end(), c.cards.begin(), c.cards.end());
    bench.Play(cards, c.script + "S");
    std::vector<int> stood;
    for (const BlackjackStandResponse& stand : bench.table.stands) stood.push_back(stand.pot);
    EXPECT_EQ(stood, c.stood);
  }
}

TEST(CaribbeanBlackjackServer, StartRecordCarriesThePokerBetsRawOutcome) {
  Bench bench;
  bench.Play({C(9, 's'), C(7, 'c'), C(14, 's'), C(13, 'd'), C(13, 'h'), C(12, 'c')}, "S", 10, 10);
  const BlackjackSideBetSettled& poker = bench.table.starts.at(0).sideBets[0];
  EXPECT_EQ(poker.stake, 10);
  EXPECT_EQ(poker.returns, 2);
  const std::array<int, 5> kings = {C(9, 's'), C(13, 'd'), C(12, 'c'), C(14, 's'), C(13, 'h')};
  EXPECT_EQ(poker.kind, cards::StrengthScaleValue(cards::StrengthOf(kings)));
  EXPECT_EQ(bench.table.starts.at(0).sideBets[1].stake, 0);
}

// The jackpot reads the up card and both hands after every deal, with or without a poker bet, and
// only until the next request.
TEST(CaribbeanBlackjackServer, PokerJackpotClassIsOpenFromTheDealToTheNextRequest) {
  Bench bench;
  bench.Stack({C(9, 'h'), C(7, 'c'), C(2, 'h'), C(5, 'h'), C(4, 'h'), C(13, 'h'), C(10, 's')});
  ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));
  EXPECT_EQ(bench.server.GetPokerJackpotType(), PokerJackpotType::Flush);
  ASSERT_TRUE(bench.server.RequestHit());
  EXPECT_EQ(bench.server.GetPokerJackpotType(), PokerJackpotType::None);

  Bench plain;
  plain.Play({C(9, 'h'), C(7, 'c'), C(2, 'h'), C(5, 'd'), C(4, 'h'), C(13, 'h')}, "SS");
  EXPECT_EQ(plain.server.GetPokerJackpotType(), PokerJackpotType::None);
}

// The insurance answer names only the insurance: the hands' results come with the round.
TEST(CaribbeanBlackjackServer, InsuranceAnswerLeavesTheHandsToTheResult) {
  for (const char* script : {"I", "N"}) {
    SCOPED_TRACE(script);
    Bench bench;
    bench.Play({C(14, 's'), C(13, 'c'), C(14, 'h'), C(9, 'c'), C(12, 'd'), C(9, 'd')}, script, 10, 0);
    ASSERT_EQ(bench.table.insurances.size(), 1U);
    EXPECT_TRUE(bench.table.insurances[0].isDealerHaveBlackjack);
    EXPECT_EQ(bench.table.insurances[0].winMoney, Money(0));
    EXPECT_EQ(bench.table.insurances[0].winMoneyInsurrance, Money(script[0] == 'I' ? 10 : 0));
  }
}

TEST(CaribbeanBlackjackServer, RefillDoublesTheLastBetAndTheBase) {
  Bench bench;
  bench.Play({C(9, 's'), C(8, 'c'), C(10, 's'), C(10, 'd'), C(9, 'h'), C(9, 'd')}, "SS", 10, 5);
  bench.server.RequestGetMoneyAfterWatchAds();
  ASSERT_EQ(bench.table.refills.size(), 1U);
  EXPECT_EQ(bench.table.refills[0].amount, 2 * (10 + 3109));
}

// Every five cards of one deck: the counts of each outcome and the bet's return per unit.
TEST(CaribbeanBlackjackServer, PokerBetOverEveryHandReturnsItsFigure) {
  std::map<int, int> byReturns;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    const BlackjackDealtCards dealt{.pot0 = five.subspan(3, 2), .pot1 = five.subspan(1, 2), .dealer = five.first(1)};
    ++byReturns[CaribbeanPokerBet(dealt).returns];
  });
  const std::map<int, int> expected = {{0, 1'302'540}, {1, 675'840}, {2, 422'400}, {3, 123'552},
                                       {4, 54'912},    {5, 10'200},  {8, 5'108},   {26, 3'744},
                                       {51, 624},      {151, 36},    {251, 4}};
  EXPECT_EQ(byReturns, expected);
  int64_t returned = 0;
  for (const auto& [returns, count] : byReturns) returned += int64_t{returns} * count;
  EXPECT_NEAR(static_cast<double>(returned) / 2'598'960, 0.89975, 5e-6);
}

}  // namespace
}  // namespace baize
