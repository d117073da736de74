// Seeded random play through each server alone: every legal action and insurance choice, many
// rounds, held to the books.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/blackjack/classic/blackjack_server.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"

namespace baize {
namespace {

// Drives a server with nothing but the actions it offers, so a refused request means the offer and
// the rule behind it disagree. Each round notes the bankroll, fees and net beforehand and checks
// what changed. A failed assertion ends the run for that seed.
template <class Server>
void PlayRandomRounds(uint64_t seed) {
  testing::BlackjackBench<Server> bench;
  bench.world->SetRandom(std::make_unique<engine::Random>(seed));
  // The player's choices draw from their own generator, so they do not use up numbers from the
  // world's. The same seed repeats both streams.
  engine::Random choices(seed + 1);
  constexpr int kRounds = 600;
  int splits = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    bench.table.order.clear();
    const size_t results = bench.table.results.size();
    const Money before = bench.Bankroll();
    const Money fees = BankrollLedger::Get().fees;
    const Money net = BankrollLedger::Get().Net();
    // Range leaves out its upper end, as the indexing of actions below relies on. Main bets thus
    // run from 1 to 20 and side bets from 0 to 2, 0 meaning none.
    const Money bet = 1 + choices.Range(0, 20);
    ASSERT_TRUE(bench.server.RequestDeal(bet, choices.Range(0, 3), choices.Range(0, 3)));
    int steps = 0;
    // A round settled at the deal is already back in Betting, so the loop body is skipped and only
    // the checks after it run.
    while (bench.server.Phase() != BlackjackPhase::Betting) {
      ASSERT_LT(++steps, 60) << "the round never ends";
      if (bench.server.Phase() == BlackjackPhase::Insurance) {
        ASSERT_TRUE(bench.server.RequestInsurranceBet(choices.Range(0, 2) == 1));
        continue;
      }
      const std::vector<BlackjackAction> actions = bench.server.GetListAvailableAction();
      ASSERT_FALSE(actions.empty());
      const BlackjackAction action = actions[static_cast<size_t>(choices.Range(0, static_cast<int>(actions.size())))];
      bool done = false;
      switch (action) {
        case BlackjackAction::Hit: done = bench.server.RequestHit(); break;
        case BlackjackAction::Stand: done = bench.server.RequestStand(); break;
        case BlackjackAction::Double: done = bench.server.RequestDouble(); break;
        case BlackjackAction::Split:
          done = bench.server.RequestSplit();
          ++splits;
          break;
        case BlackjackAction::Surrender: done = bench.server.RequestSurrender(); break;
        // Done stays false for an action not listed here, so a new kind of action offered by a
        // server fails the test until it gets its own case.
        default: break;
      }
      ASSERT_TRUE(done) << "an offered action was refused";
    }
    // One result a round, the last of its records; every chip of it through the ledger, and the
    // table's fee once at the deal and once a split.
    ASSERT_EQ(bench.table.results.size(), results + 1);
    EXPECT_EQ(bench.table.order.back(), "result");
    EXPECT_EQ(std::ranges::count(bench.table.order, std::string("result")), 1);
    // Compares two separate records of the same round: the change in the bankroll and the change
    // in the ledger's net. Chips moved past the ledger would make them differ.
    EXPECT_EQ(bench.Bankroll() - before, BankrollLedger::Get().Net() - net);
    const auto madeBySplits = static_cast<int>(std::ranges::count(bench.table.order, std::string("split")));
    // A round with two splits owes 2 * (1 + 2) = 6.
    EXPECT_EQ(BankrollLedger::Get().fees - fees, Money(2) * (1 + madeBySplits));
    const BlackjackResultResponse& result = bench.table.results.back();
    EXPECT_LE(result.potResult.size(), 4U);
    ASSERT_EQ(result.listUserHandRank.size(), result.potResult.size());
    // A deck of 48 is one without its four tens, card numbers 36 to 39. Kings, queens and jacks
    // stay in it.
    const bool noTens = bench.server.CardsPerDeck() == 48;
    const auto isTen = [](int card) { return card >= 36 && card <= 39; };
    for (size_t i = 0; i < result.potResult.size(); ++i) {
      const BlackjackHandRank& hand = result.listUserHandRank[i];
      if (hand.IsBust())
        EXPECT_EQ(result.potResult[i].compareResult, BlackjackResult::LOSE) << "a bust that did not lose";
      if (noTens) EXPECT_FALSE(std::ranges::any_of(hand.Cards, isTen));
    }
    if (noTens) EXPECT_FALSE(std::ranges::any_of(result.listDealerCard, isTen));
    // The gift comes after the books are checked and before the next round notes its bankroll, so
    // it falls in neither round's difference.
    if (bench.Bankroll() < 200) Utility::MoveChips(ChipFlow::Gift, 2'000);
  }
  // Guards the test itself: without a split the fee rule for splits would never have been tried.
  EXPECT_GT(splits, 0);
}

TEST(BlackjackRandomPlay, ClassicRoundsEndOnceAndBalanceTheBooks) {
  for (const uint64_t seed : {1, 2, 3}) PlayRandomRounds<BlackjackServer>(seed);
}

TEST(BlackjackRandomPlay, Spanish21RoundsEndOnceAndBalanceTheBooks) {
  for (const uint64_t seed : {1, 2, 3}) PlayRandomRounds<Spanish21Server>(seed);
}

}  // namespace
}  // namespace baize
