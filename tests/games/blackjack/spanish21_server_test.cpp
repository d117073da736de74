#include "games/blackjack/spanish21/spanish21_server.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"

namespace baize {
namespace {

using testing::BlackjackBench;
using testing::C;
using testing::RoundCase;

// The dealer is dealt first: the up card, the hole card, the player's two cards, then every draw.
TEST(Spanish21Server, StackedRoundsNetTheirPaysAndFees) {
  const std::deque<int> seventeen = {C(9, 's'), C(8, 'd')};
  const auto with = [&](std::deque<int> player) {
    std::deque<int> cards = seventeen;
    cards.insert(cards.end(), player.begin(), player.end());
    return cards;
  };
  const RoundCase cases[] = {
      {"natural beats a natural", {C(14, 's'), C(13, 'd'), C(14, 'd'), C(12, 'c')}, "", 13},
      {"five-card 21", with({C(2, 's'), C(3, 'd'), C(4, 'c'), C(5, 'h'), C(7, 's')}), "HHH", 13},
      {"five-card 21 on a double: even money", with({C(2, 's'), C(3, 'd'), C(4, 'c'), C(5, 'h'), C(7, 's')}), "HHD",
       18},
      {"6-7-8 mixed", with({C(6, 's'), C(7, 'd'), C(8, 'c')}), "H", 13},
      {"6-7-8 hearts", with({C(6, 'h'), C(7, 'h'), C(8, 'h')}), "H", 18},
      {"6-7-8 spades", with({C(6, 's'), C(7, 's'), C(8, 's')}), "H", 28},
      {"a 21 beats a dealer 21", {C(9, 's'), C(5, 'd'), C(13, 's'), C(4, 'd'), C(7, 'c'), C(7, 'h')}, "H", 8},
      // Insurance pays 2 to 1: 5 back with 10 more, against the lost 10.
      {"insured against ace-king", {C(14, 'c'), C(13, 'd'), C(9, 's'), C(8, 'd')}, "I", -2},
      {"surrender on 5 refunds exactly half", with({C(13, 's'), C(6, 'd')}), "R", Money(-9) / 2, 5},
      {"surrender after a hit", with({C(5, 's'), C(6, 'd'), C(2, 'c')}), "HR", -7},
      {"7-7-7 against a 7 on 24", {C(7, 'c'), C(9, 'd'), C(7, 's'), C(7, 'h'), C(7, 'd')}, "H", 998, 24},
      {"7-7-7 against a 7 on 25", {C(7, 'c'), C(9, 'd'), C(7, 's'), C(7, 'h'), C(7, 'd')}, "H", 4'998, 25},
      {"7-7-7 against a 7 on 499", {C(7, 'c'), C(9, 'd'), C(7, 's'), C(7, 'h'), C(7, 'd')}, "H", 4'998, 499},
      {"7-7-7 against a 7 on 500", {C(7, 'c'), C(9, 'd'), C(7, 's'), C(7, 'h'), C(7, 'd')}, "H", 499'998, 500},
      // Pot 1's 7-7-7 takes the mixed 21 bonus only; pot 2's 12 beats the dealer's bust.
      {"7-7-7 on a split pot",
       {C(7, 'c'), C(9, 'd'), C(7, 's'), C(7, 'h'), C(7, 'd'), C(5, 'c'), C(7, 'c'), C(13, 's')},
       "PHS",
       21},
      {"a bust loses against a dealer bust",
       {C(6, 'c'), C(13, 'd'), C(13, 's'), C(5, 'd'), C(13, 'h'), C(13, 'c')},
       "H",
       -12},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    BlackjackBench<Spanish21Server> bench;
    EXPECT_EQ(bench.Play(c.cards, c.script, c.bet), c.net);
    EXPECT_EQ(bench.table.results.size(), 1U);
  }
}

// The pots stood on, in order.
std::vector<int> PlayedPots(const testing::RecordingTable& table) {
  std::vector<int> pots;
  for (const BlackjackStandResponse& stand : table.stands) pots.push_back(stand.pot);
  return pots;
}

TEST(Spanish21Server, SplitsPlayTheirPotsInOrderToFourHands) {
  // Dealer 6-K draws a king and busts; every eight is paired again until four hands stand.
  const std::deque<int> dealer = {C(6, 's'), C(13, 'd')};
  struct Case {
    const char* name;
    std::deque<int> cards;  // the player's, then the split cards
    std::string script;
    std::vector<int> stood;
    Money net;
  };
  const Case cases[] = {
      {"pots 0 and 1", {C(8, 's'), C(8, 'd'), C(8, 'c'), C(5, 'h'), C(2, 's'), C(3, 'd')}, "PPSSS", {3, 4, 2}, 24},
      {"pots 0, 1 and 2",
       {C(8, 's'), C(8, 'd'), C(8, 'c'), C(8, 'h'), C(2, 's'), C(3, 'd'), C(4, 'c'), C(5, 'c')},
       "PPSSPSS",
       {3, 4, 5, 6},
       32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlackjackBench<Spanish21Server> bench;
    std::deque<int> cards = dealer;
    cards.insert(cards.end(), c.cards.begin(), c.cards.end());
    cards.push_back(C(13, 'c'));
    EXPECT_EQ(bench.Play(cards, c.script), c.net);
    EXPECT_EQ(PlayedPots(bench.table), c.stood);
    ASSERT_EQ(bench.table.results.size(), 1U);
    EXPECT_EQ(bench.table.results[0].potResult.size(), c.stood.size());
  }
}

TEST(Spanish21Server, PotThreeCannotSplit) {
  BlackjackBench<Spanish21Server> bench;
  bench.Stack({C(6, 's'), C(13, 'd'), C(8, 's'), C(8, 'd'), C(8, 'c'), C(5, 'h'), C(8, 'h'), C(3, 'd')});
  ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));
  ASSERT_TRUE(bench.server.RequestSplit());
  ASSERT_TRUE(bench.server.RequestSplit());
  ASSERT_EQ(bench.server.GetCurrentPot(), 3);
  EXPECT_EQ(bench.server.GetListUserCard(3), (std::vector<int>{C(8, 's'), C(8, 'h')}));
  EXPECT_FALSE(bench.server.CheckCanSplit(3));
  EXPECT_FALSE(bench.server.RequestSplit());
  EXPECT_EQ(bench.table.splits.size(), 2U);
}

TEST(Spanish21Server, SplitHandsOf21NeedNoPlay) {
  struct Case {
    const char* name;
    std::deque<int> cards;  // after the dealer's two: the player's pair, then pot 1's split cards
    int nextAfterSplit;
  };
  const Case cases[] = {
      // Both new hands are 21: play moves on to pot 2 untapped.
      {"both 21", {C(13, 's'), C(13, 'd'), C(13, 'c'), C(9, 'h'), C(14, 's'), C(14, 'd')}, 2},
      {"the first 21", {C(13, 's'), C(13, 'd'), C(13, 'c'), C(9, 'h'), C(14, 's'), C(5, 'd')}, 4},
      // The second 21 is still played when the first is not.
      {"the second 21", {C(13, 's'), C(13, 'd'), C(13, 'c'), C(9, 'h'), C(5, 's'), C(14, 'd')}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlackjackBench<Spanish21Server> bench;
    std::deque<int> cards = {C(6, 's'), C(13, 'h')};
    cards.insert(cards.end(), c.cards.begin(), c.cards.end());
    bench.Stack(cards);
    ASSERT_TRUE(bench.server.RequestDeal(10, 0, 0));
    ASSERT_TRUE(bench.server.RequestSplit());
    ASSERT_TRUE(bench.server.RequestSplit());
    EXPECT_EQ(bench.table.splits.back().next.pot, c.nextAfterSplit);
    EXPECT_EQ(bench.server.GetCurrentPot(), c.nextAfterSplit);
  }
}

TEST(Spanish21Server, SplitAcesPlayOnAndBustedOrSurrenderedHandsWinAceJackpots) {
  BlackjackBench<Spanish21Server> bench;
  // Aces split: pot 1 takes a third ace and is surrendered; pot 2 takes a third ace and hits to a bust.
  bench.Play({C(9, 's'), C(8, 'd'), C(14, 's'), C(14, 'c'), C(14, 'd'), C(14, 'h'), C(14, 'h'), C(14, 's'), C(13, 's'),
              C(13, 'd')},
             "PHRHHH");
  ASSERT_EQ(bench.table.results.size(), 1U);
  const BlackjackResultResponse& result = bench.table.results[0];
  ASSERT_EQ(result.potResult.size(), 2U);
  EXPECT_TRUE(result.potResult[0].isSurrender);
  EXPECT_TRUE(result.potResult[1].isBust);
  ASSERT_EQ(result.aceJackpots.size(), 2U);
  EXPECT_EQ(result.aceJackpots[0].kind, BlackjackJackPot::THREE_A_DIFF_SUIT);
  EXPECT_EQ(result.aceJackpots[1].kind, BlackjackJackPot::THREE_A_DIFF_SUIT);
}

}  // namespace
}  // namespace baize
