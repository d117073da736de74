// The slot machine's rules without a view: the strips, the line rating, the odds and the mean
// award computed exactly over the strips, and a spin's prizes booked before it is answered.
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>

#include "shell/bankroll_ledger.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/user_controller.h"
#include "tests/games/dice_and_machines/slot_machine_picks.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using Symbol = SlotMachineSlotItemType;
using Win = SlotMachineLineWinType;
using Line = SlotMachineLineType;

using testing::PickedRandom;
using testing::PicksFor;

// Keeps every answer in order and reads the bankroll inside the callback, the moment at which a
// booked prize must already be there. bankrollAtAnswer holds the reading of the latest answer
// alone, so a test that relies on it plays a single spin.
struct Recorder final : SlotMachineListener {
  void OnResponse(SlotMachineSpinResponse r) override {
    bankrollAtAnswer = UserController::GetInstance().BankRoll();
    spins.push_back(std::move(r));
  }
  std::vector<SlotMachineSpinResponse> spins;
  Money bankrollAtAnswer;
};

// The whole list drawn entry by entry at a uniform index of what is left.
std::vector<Symbol> FullShuffle(std::vector<Symbol> input, engine::Random& random) {
  std::vector<Symbol> shuffled;
  // The list is the function's own copy, so emptying it leaves the caller's entries alone. The
  // upper bound of Range is exclusive, which keeps the index inside what is left; an empty input
  // gives an empty result without a draw.
  while (!input.empty()) {
    const auto index = static_cast<size_t>(random.Range(0, static_cast<int>(input.size())));
    shuffled.push_back(input[index]);
    // Erasing keeps the rest in order, so a pick names the same entry here as in PicksFor. Picks
    // 0, 0, 0 bring up the first three entries in strip order; moving the last entry into the gap
    // would break that match.
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return shuffled;
}

// A window lists one reel from top to bottom, so a row runs across the three windows: the top row
// is the first symbol of each.
constexpr SlotMachineWindow Reel(Symbol a, Symbol b, Symbol c) { return {a, b, c}; }

TEST(SlotMachineServer, AStripHolds291EntriesOfWhichTheLastThreeNeverShow) {
  const std::vector<Symbol> strip = SlotMachineServer::ReelStrip();
  ASSERT_EQ(strip.size(), 291U);
  EXPECT_EQ(std::vector<Symbol>(strip.end() - 3, strip.end()),
            (std::vector<Symbol>{Symbol::DIAMOND, Symbol::DIAMOND, Symbol::LOGO}));
  std::map<Symbol, int> counts;
  // The counts add up to 288 and have no LOGO key. Comparing whole maps makes any symbol that
  // should not show fail the test, which checks of single counts would miss. The exact odds
  // further down rest on these numbers.
  for (const Symbol s : SlotMachineServer::ShownEntries(strip)) ++counts[s];
  const std::map<Symbol, int> expected{{Symbol::APPLE, 50},     {Symbol::ONE_STAR, 60}, {Symbol::TWO_STAR, 50},
                                       {Symbol::THREE_STAR, 4}, {Symbol::SEVEN, 100},   {Symbol::MONEY, 8},
                                       {Symbol::CLOVER, 6},     {Symbol::BELL, 6},      {Symbol::DIAMOND, 4}};
  EXPECT_EQ(counts, expected);
}

TEST(SlotMachineServer, ALineIsRatedByItsCountsByTheFirstRuleThatHolds) {
  struct Case {
    Symbol a, b, c;
    Win win;
    int chips;  // at the bet of 100
  };
  // Several rows satisfy more than one rule and fix which goes first. THREE_STAR, APPLE, APPLE
  // also holds two apples, yet it must pay 1000 and not 200; three THREE_STAR must pay 10000 and
  // not the 1000 of a line with fewer.
  const Case cases[] = {
      {Symbol::THREE_STAR, Symbol::APPLE, Symbol::APPLE, Win::ANY_THREE_STAR, 1000},  // stars before apples
      {Symbol::APPLE, Symbol::SEVEN, Symbol::APPLE, Win::TWO_APPLE, 200},
      {Symbol::THREE_STAR, Symbol::THREE_STAR, Symbol::THREE_STAR, Win::THREE_3_STAR, 10000},
      {Symbol::BELL, Symbol::THREE_STAR, Symbol::THREE_STAR, Win::ANY_THREE_STAR, 1000},
      {Symbol::APPLE, Symbol::APPLE, Symbol::APPLE, Win::THREE_APPLE, 2000},
      {Symbol::ONE_STAR, Symbol::ONE_STAR, Symbol::ONE_STAR, Win::THREE_1_STAR, 5000},
      {Symbol::TWO_STAR, Symbol::TWO_STAR, Symbol::TWO_STAR, Win::THREE_2_STAR, 8000},
      {Symbol::SEVEN, Symbol::SEVEN, Symbol::SEVEN, Win::THREE_3_SEVEN, 15000},
      {Symbol::MONEY, Symbol::MONEY, Symbol::MONEY, Win::THREE_3_MONEY, 20000},
      {Symbol::CLOVER, Symbol::CLOVER, Symbol::CLOVER, Win::THREE_3_CLOVER, 40000},
      {Symbol::BELL, Symbol::BELL, Symbol::BELL, Win::THREE_3_BELL, 50000},
      {Symbol::DIAMOND, Symbol::DIAMOND, Symbol::DIAMOND, Win::THREE_3_DIAMOND, 100000},
      {Symbol::LOGO, Symbol::LOGO, Symbol::LOGO, Win::THREE_3_LOGO, 500000},
      {Symbol::SEVEN, Symbol::SEVEN, Symbol::MONEY, Win::NONE, 0},
      {Symbol::APPLE, Symbol::ONE_STAR, Symbol::TWO_STAR, Win::NONE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.win));
    const Win win = SlotMachineServer::GetWinOfLine(c.a, c.b, c.c);
    EXPECT_EQ(win, c.win);
    // The factor is per chip of the bet: TWO_APPLE gives 2 * 100 = 200 and NONE gives 0. Changing
    // kBet breaks this table even when the factors stay as they are.
    EXPECT_EQ(SlotMachineServer::GetWinAwardFactorOfLine(win) * SlotMachineServer::kBet, c.chips);
    // Where the symbols stand does not matter.
    EXPECT_EQ(SlotMachineServer::GetWinOfLine(c.c, c.a, c.b), c.win);
  }
}

// Exact odds a line, over the strips' shown entries: each line takes one cell of each reel, and
// the reels are drawn apart, so a line's three symbols are independent draws of 288.
TEST(SlotMachineServer, TheOddsOfALineAndTheMeanAwardComputedExactlyOverTheStrips) {
  std::map<Symbol, int64_t> cell;
  const std::vector<Symbol> strip = SlotMachineServer::ReelStrip();
  for (const Symbol s : SlotMachineServer::ShownEntries(strip)) ++cell[s];
  constexpr int64_t entries = 288;
  // 288 cubed is 23,887,872 ways to fill a line. The exact comparison multiplies such counts by
  // numerators and denominators, reaching about 2.8e14 for the award, which needs 64 bits.
  constexpr int64_t all = entries * entries * entries;
  std::map<Win, int64_t> ways;
  int64_t awardWays = 0;
  // Walks kinds of symbol instead of entries: nine kinds on each reel make 729 triples, each
  // weighted by the number of entries that bear its symbols. Three sevens count as 100 * 100 * 100
  // = 1,000,000 ways in one step.
  for (const auto& [a, na] : cell) {
    for (const auto& [b, nb] : cell) {
      for (const auto& [c, nc] : cell) {
        const Win win = SlotMachineServer::GetWinOfLine(a, b, c);
        ways[win] += na * nb * nc;
        awardWays += na * nb * nc * SlotMachineServer::GetWinAwardFactorOfLine(win);
      }
    }
  }
  // a / b == n / d, without rounding.
  const auto same = [](int64_t a, int64_t n, int64_t d) { return a * d == n * all; };
  EXPECT_TRUE(same(ways[Win::THREE_3_SEVEN], 15625, 373248)) << ways[Win::THREE_3_SEVEN];
  // One or two THREE_STAR on the line, as three are a win of their own: 1 - (71/72)^3 - (1/72)^3 =
  // 15336/373248 = 71/1728.
  EXPECT_TRUE(same(ways[Win::ANY_THREE_STAR], 71, 1728)) << ways[Win::ANY_THREE_STAR];
  // Two apples and a third symbol that is neither APPLE nor THREE_STAR, since a star takes the
  // line first: 3 * 50 * 50 * 234 = 1,755,000 ways, which is 8125/110592 of all.
  EXPECT_TRUE(same(ways[Win::TWO_APPLE], 8125, 110592)) << ways[Win::TWO_APPLE];
  EXPECT_EQ(ways[Win::THREE_3_LOGO], 0) << "a window never shows LOGO";
  EXPECT_NEAR(1.0 - static_cast<double>(ways[Win::NONE]) / static_cast<double>(all), 0.176, 0.0005);
  // The mean factor of a line is about 7.828. The five lines share cells, so their wins depend on
  // one another, but means add up all the same and a spin's mean is five times a line's.
  EXPECT_TRUE(same(awardWays, 11687015, 1492992)) << awardWays << " / " << all;
  // Five lines at the bet of 100: 3,913.96 chips a spin.
  EXPECT_NEAR(static_cast<double>(awardWays) * 5 * SlotMachineServer::kBet / static_cast<double>(all), 3913.96, 0.005);
}

// Drawing only the window gives the rows a full shuffle of the shown entries puts first.
TEST(SlotMachineServer, TheWindowIsWhatAFullShuffleWouldPutFirst) {
  // Kept apart from the world's generator, which is replaced several times in each trial. The
  // fixed seed repeats the same picks on every run.
  engine::Random dice(11);
  const std::vector<Symbol> strip = SlotMachineServer::ReelStrip();
  const std::span<const Symbol> shown = SlotMachineServer::ShownEntries(strip);
  testing::TestWorld world;
  for (int trial = 0; trial < 300; ++trial) {
    std::deque<int> picks;
    // Three picks for each reel. The exclusive bound shrinks as entries are taken, 288, 287, 286,
    // and starts again at the next reel, which draws from all its shown entries.
    for (int i = 0; i < 9; ++i) picks.push_back(dice.Range(0, 288 - i % 3));
    world->SetRandom(std::make_unique<PickedRandom>(picks));
    Recorder recorder;
    SlotMachineServer server(*world, recorder);
    server.RequestStartGame(SlotMachineServer::kBet);
    for (int reel = 0; reel < 3; ++reel) {
      // Replays this reel's own picks, numbers 3 to 5 for reel 1. The shuffle then runs on with
      // PickedRandom's seeded draws, which cannot change the three symbols already placed.
      std::deque<int> three(picks.begin() + reel * 3, picks.begin() + reel * 3 + 3);
      world->SetRandom(std::make_unique<PickedRandom>(three));
      const std::vector<Symbol> shuffled =
          FullShuffle(std::vector<Symbol>(shown.begin(), shown.end()), world->GetRandom());
      EXPECT_EQ(std::vector<Symbol>(shuffled.begin(), shuffled.begin() + 3),
                std::vector<Symbol>(recorder.spins[0].windows[reel].begin(), recorder.spins[0].windows[reel].end()))
          << "trial " << trial << " reel " << reel;
    }
  }
}

TEST(SlotMachineServer, EveryWinningLineIsBookedAsAPrizeBeforeTheSpinIsAnswered) {
  const SlotMachineWindow sevens = Reel(Symbol::SEVEN, Symbol::SEVEN, Symbol::SEVEN);
  struct Case {
    const char* name;
    SlotMachineWindows windows;
    std::vector<std::pair<Line, int>> lineWins;
  };
  const Case cases[] = {
      {"nine sevens",
       {sevens, sevens, sevens},
       {{Line::LINE_0, 15000},
        {Line::LINE_1, 15000},
        {Line::LINE_2, 15000},
        {Line::LINE_3, 15000},
        {Line::LINE_4, 15000}}},
      {"nothing",
       {Reel(Symbol::SEVEN, Symbol::ONE_STAR, Symbol::BELL), Reel(Symbol::MONEY, Symbol::TWO_STAR, Symbol::SEVEN),
        Reel(Symbol::CLOVER, Symbol::SEVEN, Symbol::ONE_STAR)},
       {}},
      // The centre star lies on the middle row and both diagonals; the top row shows two apples.
      {"a star in the centre",
       {Reel(Symbol::APPLE, Symbol::SEVEN, Symbol::BELL), Reel(Symbol::APPLE, Symbol::THREE_STAR, Symbol::SEVEN),
        Reel(Symbol::SEVEN, Symbol::SEVEN, Symbol::ONE_STAR)},
       {{Line::LINE_0, 200}, {Line::LINE_1, 1000}, {Line::LINE_3, 1000}, {Line::LINE_4, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own world: the ledger is compared with this case's sum alone, so the
    // 75,000 of the nine sevens must not carry over into the case that wins nothing.
    testing::TestWorld world;
    world->SetRandom(std::make_unique<PickedRandom>(PicksFor(c.windows)));
    UserController::GetInstance().BankRoll(5000);
    Recorder recorder;
    SlotMachineServer server(*world, recorder);
    server.RequestStartGame(SlotMachineServer::kBet);
    ASSERT_EQ(recorder.spins.size(), 1U);
    const SlotMachineSpinResponse& spin = recorder.spins[0];
    EXPECT_EQ(spin.windows, c.windows);
    EXPECT_EQ(spin.lineWins, c.lineWins);
    int won = 0;
    for (const auto& [line, chips] : c.lineWins) {
      won += chips;
      EXPECT_NE(spin.lineResults[static_cast<size_t>(line)], Win::NONE);
    }
    // With the loop above, this proves that no line wins without being listed. For the star in the
    // centre four lines are listed, and the one left, the bottom row of BELL, SEVEN and ONE_STAR,
    // must be NONE.
    EXPECT_EQ(std::count(spin.lineResults.begin(), spin.lineResults.end(), Win::NONE),
              5 - static_cast<int>(c.lineWins.size()));
    // The star in the centre wins 200 + 3 * 1000 = 3200, so the callback must already see 8200.
    EXPECT_EQ(recorder.bankrollAtAnswer, Money(5000 + won)) << "credited before it is shown";
    EXPECT_EQ(BankrollLedger::Get().prizes, Money(won));
    EXPECT_EQ(BankrollLedger::Get().payouts, Money(0));
    EXPECT_EQ(BankrollLedger::Get().stakes, Money(0)) << "a spin stakes no chips";
  }
}

TEST(SlotMachineServer, ASpinSpendsItsTicketBeforeTheDraw) {
  testing::TestWorld world;
  SlotMachineTicketStore::IncreaseTicket(1, true);
  SlotMachineTicketStore::IncreaseTicket(2, false);
  struct Probe final : SlotMachineListener {
    // Counts inside the callback: of three tickets, 2 and then 1 must be left. A ticket taken
    // after its answer would give 3 and 2.
    void OnResponse(SlotMachineSpinResponse) override { left.push_back(SlotMachineTicketStore::GetTicketCount()); }
    std::vector<int> left;
  } probe;
  SlotMachineServer server(*world, probe);
  server.RequestStartGame(SlotMachineServer::kBet);
  server.RequestStartGame(SlotMachineServer::kBet);
  EXPECT_EQ(probe.left, (std::vector<int>{2, 1}));
  EXPECT_EQ(world->Prefs().GetInt(SlotMachineTicketStore::FreeTicketKey()), 0);
  EXPECT_EQ(world->Prefs().GetInt(SlotMachineTicketStore::AdsTicketKey()), 1);
}

}  // namespace
}  // namespace baize
