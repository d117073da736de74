/*
 * Plays stacked blackjack rounds with a side bet on the player's first two cards, then checks the
 * bet's return by counting a whole shoe. The round tests go through the bench, which deals the
 * given cards, follows the script and records the server's responses. The last test needs no
 * server round: it classifies card pairs directly and weights the counts by the returns that the
 * rounds pin down.
 */
#include "games/blackjack/lucky_lady/lucky_lady_server.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "games/blackjack/lucky_lady/lucky_lady_bet.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"

namespace baize {
namespace {

using testing::BlackjackBench;
using testing::C;
using testing::RoundCase;

struct Bench : BlackjackBench<LuckyLadyServer> {
  Bench() {
    // Only the deck count changes, and before any deal. Two queens of hearts need more than one
    // deck.
    BlackjackSettings six = server.Settings();
    six.deckCount = 6;
    server.SetSettings(six);
  }
};

constexpr int kQueenOfHearts = 47;

// Draw order: the player's two cards, the up card, the hole card, then every draw. Side stake 5.
TEST(LuckyLadyServer, SideBetSettlesAtTheDealBesideTheClassicRound) {
  // Nets are after a fee of 2, and returns include the stake. Queens with 20 over 19: 5 * 126 - 5
  // + 10 - 2 = 633. Insured: 5000 on the side bet, -10 on the hand, +10 on the insurance, -2, so
  // 4998.
  const RoundCase cases[] = {
      // Two queens of hearts against ace-king: 5 returns 5005; the 20 loses to the blackjack.
      {"queens of hearts against a blackjack",
       {kQueenOfHearts, kQueenOfHearts, C(14, 'c'), C(13, 's')},
       "N",
       4'988,
       10,
       5},
      {"insured", {kQueenOfHearts, kQueenOfHearts, C(14, 'c'), C(13, 's')}, "I", 4'998, 10, 5},
      {"queens of hearts, 20 beats 19", {kQueenOfHearts, kQueenOfHearts, C(10, 's'), C(9, 'd')}, "S", 633, 10, 5},
      // A natural is never a 20: the side bet loses, the natural pays 3:2 at the deal.
      {"natural", {C(14, 's'), C(13, 'h'), C(7, 'c'), C(9, 'd')}, "", 8, 10, 5},
      {"matched 20", {C(13, 's'), C(13, 's'), C(10, 's'), C(9, 'd')}, "S", 103, 10, 5},
      {"suited 20", {C(12, 'h'), C(13, 'h'), C(10, 's'), C(9, 'd')}, "S", 53, 10, 5},
      {"unsuited 20", {C(10, 'h'), C(10, 'd'), C(10, 's'), C(9, 'd')}, "S", 28, 10, 5},
      {"ace-nine is no 20", {C(14, 'h'), C(9, 'h'), C(10, 's'), C(9, 'd')}, "S", 3, 10, 5},
      {"no side bet", {C(10, 'h'), C(10, 'd'), C(10, 's'), C(9, 'd')}, "S", 8, 10, 0},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench bench;
    EXPECT_EQ(bench.Play(c.cards, c.script, c.bet, c.match, 7), c.net) << "the third stake is never read";
    EXPECT_EQ(bench.table.results.size(), 1U);
  }
}

TEST(LuckyLadyServer, StartRecordNamesTheClassAndTheRefillAddsNoSideStake) {
  Bench bench;
  bench.Play({kQueenOfHearts, kQueenOfHearts, C(10, 's'), C(9, 'd')}, "S", 10, 5);
  const BlackjackSideBetSettled& lady = bench.table.starts.at(0).sideBets[0];
  EXPECT_EQ(lady.kind, static_cast<int>(LuckyLadyWinType::Q_HEART));
  EXPECT_EQ(lady.returns, 126);
  EXPECT_EQ(lady.stake, 5);
  bench.server.RequestGetMoneyAfterWatchAds();
  ASSERT_EQ(bench.table.refills.size(), 1U);
  // The side stake of 5 is absent from the sum; only the main bet of 10 counts.
  EXPECT_EQ(bench.table.refills[0].amount, 10 + 3109);
}

// Every ordered pair of six decks' cards, and after two queens of hearts every ordered dealer pair.
TEST(LuckyLadyServer, SideBetOverSixDecksReturnsItsFigure) {
  constexpr int kShoe = 6 * 52;
  std::array<int64_t, 6> counts{};
  for (int i = 0; i < kShoe; ++i) {
    for (int j = 0; j < kShoe; ++j) {
      // Positions are compared, not card ids, so two copies of one card still pair up: 6 * 5 = 30
      // ordered pairs of queens of hearts.
      if (i != j) ++counts[static_cast<size_t>(GetLuckyLadyWinType(i % 52, j % 52, false))];
    }
  }
  EXPECT_EQ(counts, (std::array<int64_t, 6>{0, 30, 450, 1'728, 6'912, 87'912}));

  std::vector<int> left;
  int queensTaken = 0;
  for (int i = 0; i < kShoe; ++i) {
    // Drops just two copies, leaving 310 cards and 310 * 309 = 95,790 ordered pairs. Blackjacks
    // are 2 * 24 aces * 94 ten-valued cards = 4,512.
    if (i % 52 == kQueenOfHearts && queensTaken < 2) {
      ++queensTaken;
      continue;
    }
    left.push_back(i % 52);
  }
  int64_t pairs = 0;
  int64_t blackjacks = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    for (size_t j = 0; j < left.size(); ++j) {
      if (i == j) continue;
      ++pairs;
      const std::array<int, 2> dealer = {left[i], left[j]};
      blackjacks += BlackjackHandRanker::Evaluate(dealer).isBlackjack ? 1 : 0;
    }
  }
  EXPECT_EQ(pairs, 95'790);
  EXPECT_EQ(blackjacks, 4'512);

  // The queens' return depends on the dealer's hand, so their 30 pairs take the average of 1001
  // and 126 weighted by blackjack frequency, about 167.2 each.
  const double queens = 30.0 * (1001.0 * blackjacks + 126.0 * (pairs - blackjacks)) / static_cast<double>(pairs);
  const double returned = queens + 20.0 * counts[2] + 10.0 * counts[3] + 5.0 * counts[4];
  EXPECT_NEAR(returned / 97'032, 0.67871, 5e-6);
}

}  // namespace
}  // namespace baize
