/*
 * Checks the betting flow of a chip board by itself, with no scene and no clock. Each test opens a
 * flow over a fake host, sends it the taps a player would make, then reads the flow's stakes, mode
 * and phase along with what the host was asked to show or do. Timed steps land in the host's
 * queue, so a lock lasts until the test runs that queue, and a tap sent too early is ignored.
 * Rules in the manner of Sic Bo and of PokerBo go through the same calls to show where tables
 * differ.
 */
#include "games/dice_and_machines/board_betting_flow.h"

#include <gtest/gtest.h>

#include <vector>

namespace baize {
namespace {

// Records what the flow asks of its table; delayed steps and chips in turn wait for the test.
class FakeHost : public BoardBettingHost {
 public:
  Money bankroll = 1000;
  bool empty = true;
  BoardMode mode = BoardMode::Place;
  bool buttonsShown = false;
  Money onBoard;
  Money available;
  // Indexed by spot, so its size has to match the spotCount of 6 in the rules below; a placement
  // past it would write out of bounds.
  std::vector<Money> spotChips = std::vector<Money>(6);
  std::vector<Money> needed;
  int noBets = 0;
  std::vector<std::vector<Money>> starts;
  // Holds the ends of locks and of chip runs alike, in the order they were asked for. Nothing runs
  // by itself, so a test decides when a lock ends.
  std::vector<std::function<void()>> pending;
  std::vector<double> steps;
  std::vector<std::vector<int>> turns;  // the spots of each repeat or double-all, in order
  int unscaledLocks = 0;
  std::vector<bool> lockChanges;

  void ShowBoardButtons(bool e, BoardMode m) override {
    empty = e;
    mode = m;
    buttonsShown = true;
  }
  void HideButtons() override { buttonsShown = false; }
  void ShowStakes(const Money& board, const Money& avail) override {
    onBoard = board;
    available = avail;
  }
  void PlaceChips(const BoardPlacement& p) override { spotChips[p.spot] = p.total; }
  // The totals are written at once and only the end is held back: a test can read the new chips
  // while the flow still waits for them to land.
  void PlaceChipsInTurn(std::vector<BoardPlacement> placements, double step, std::function<void()> done) override {
    steps.push_back(step);
    turns.emplace_back();
    for (const auto& p : placements) {
      spotChips[p.spot] = p.total;
      turns.back().push_back(p.spot);
    }
    pending.push_back(std::move(done));
  }
  void ClearChips(int spot) override { spotChips[spot] = 0; }
  void ClearAllChips() override { std::fill(spotChips.begin(), spotChips.end(), Money{}); }
  void NotEnoughMoney(const Money& amount) override { needed.push_back(amount); }
  void NoBet() override { ++noBets; }
  void After(double /*seconds*/, std::function<void()> step) override { pending.push_back(std::move(step)); }
  void AfterUnscaled(double /*seconds*/, std::function<void()> step) override {
    ++unscaledLocks;
    pending.push_back(std::move(step));
  }
  void LockChanged(bool locked) override { lockChanges.push_back(locked); }
  Money Bankroll() const override { return bankroll; }
  // Takes the money as a table would, so that after a start of 10 the bankroll reads 990 and the
  // flow must no longer count those 10 as pending.
  void Start(std::span<const Money> stakes) override {
    starts.emplace_back(stakes.begin(), stakes.end());
    for (const auto& s : stakes) bankroll -= s;
  }
  void RunPending() {
    while (!pending.empty()) {
      // The step leaves the queue before it is called, since it may queue another one and move the
      // vector's storage. The loop then runs the new step too, until nothing is left.
      auto step = std::move(pending.front());
      pending.erase(pending.begin());
      step();
    }
  }
};

// No placeLock is set, so tests with these rules send one spot tap after another without running
// the queue. The repeat's step is 0 below ten and shrinks from there: 10 gives 0.05, 20 gives
// 0.025.
BoardBettingRules SicboLike() {
  return {.spotCount = 6,
          .lastBet = BoardBettingRules::LastBet::Merged,
          .hasDoubleMode = true,
          .offerCountsBoard = false,
          .deleteLock = 0.2,
          .everyDeleteLocks = true,
          .repeatStep = [](int n) { return n < 10 ? 0.0 : 0.5 / n; }};
}

// Whatever is not set here stays at the rules' defaults, which the tests rely on: the last bet
// replaced whole, and a lock that holds off every input. After each placement the queue must run
// before the next tap counts.
BoardBettingRules PokerBoLike() { return {.spotCount = 6, .placeLock = 0.5, .deleteLock = 0.3}; }

// The host is declared before the flow because members are built in that order and the flow is
// given the host in its constructor. Opening with no remembered stakes leaves nothing to repeat.
struct Board {
  FakeHost host;
  BoardBettingFlow flow;
  explicit Board(BoardBettingRules rules, std::vector<Money> remembered = {}) : flow(std::move(rules), host) {
    flow.Open(remembered);
  }
};

TEST(BoardBettingFlow, StakesStayPendingAndTheMoneyShownLeavesThemOut) {
  Board b(SicboLike());
  b.flow.OnSpot(2, 25);
  b.flow.OnSpot(2, 5);
  b.flow.OnSpot(4, 100);
  EXPECT_EQ(b.flow.Total(), Money(130));
  EXPECT_EQ(b.flow.PendingStakes(), Money(130));
  EXPECT_EQ(b.host.spotChips[2], Money(30));
  EXPECT_EQ(b.host.onBoard, Money(130));
  // The money shown is worked out, not taken: 1,000 less the 130 on the board is 870, while the
  // bankroll itself keeps its 1,000.
  EXPECT_EQ(b.host.available, Money(870));
  EXPECT_EQ(b.host.bankroll, Money(1000));
  EXPECT_FALSE(b.host.empty);
}

TEST(BoardBettingFlow, ATapTheBankrollCannotCoverPlacesNothing) {
  struct Case {
    BoardBettingRules rules;
    Money asked;
  };
  // A tap of 25 with 990 on a board of 1,000: Sic Bo asks for the tap, PokerBo for the board with it.
  for (const Case& c : {Case{SicboLike(), 25}, Case{PokerBoLike(), 1015}}) {
    Board b(c.rules);
    b.flow.OnSpot(0, 990);
    // Ends the placement's lock under the PokerBo rules. Without it the next tap would be dropped
    // by the lock and never reach the money test.
    b.host.RunPending();
    b.flow.OnSpot(1, 25);
    EXPECT_EQ(b.flow.Total(), Money(990));
    EXPECT_EQ(b.host.spotChips[1], Money(0));
    ASSERT_EQ(b.host.needed.size(), 1U);
    EXPECT_EQ(b.host.needed[0], c.asked);
    // Exactly the bankroll is allowed.
    b.flow.OnSpot(1, 10);
    EXPECT_EQ(b.flow.Total(), Money(1000));
  }
}

TEST(BoardBettingFlow, APlacementLocksInputUntilItsChipsHaveLanded) {
  Board b(PokerBoLike(), {10, 0, 0, 20});
  b.flow.OnSpot(0, 5);
  b.flow.OnSpot(0, 5);    // within the lock: ignored
  b.flow.OnDoubleAll(5);  // a double under the lock changes nothing
  b.flow.OnDeleteMode();
  EXPECT_EQ(b.flow.Total(), Money(5));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Place);
  b.host.RunPending();
  b.flow.OnDoubleAll(5);
  // The double that was refused under the lock left no trace: 5 is doubled once, to 10, and not
  // twice to 20.
  EXPECT_EQ(b.flow.Stake(0), Money(10));
  EXPECT_TRUE(b.flow.IsLocked());
  b.flow.OnSpot(1, 5);  // while the doubled chips land
  EXPECT_EQ(b.flow.Stake(1), Money(0));
  b.host.RunPending();
  EXPECT_TRUE(b.flow.TakesInput());
}

TEST(BoardBettingFlow, DeleteModeClearsAOneSpotBoardAtOnceAndEndsWhenTheBoardEmpties) {
  Board b(PokerBoLike());
  b.flow.OnSpot(3, 50);
  b.host.RunPending();
  b.flow.OnDeleteMode();
  // With a single staked spot there is nothing to choose, so the switch deletes it itself and the
  // mode never stays on.
  EXPECT_EQ(b.flow.Total(), Money(0));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Place);
  EXPECT_TRUE(b.host.empty);
  b.host.RunPending();

  b.flow.OnSpot(1, 5);
  b.host.RunPending();
  b.flow.OnSpot(2, 25);
  b.host.RunPending();
  b.flow.OnDeleteMode();
  EXPECT_EQ(b.flow.Mode(), BoardMode::Delete);
  b.flow.OnSpot(4, 5);  // an empty spot: nothing
  // The queue is not run between these taps. The tap on the empty spot takes no lock, and neither
  // does a delete that leaves other stakes, since these rules do not set everyDeleteLocks.
  b.flow.OnSpot(1, 5);
  EXPECT_EQ(b.flow.Total(), Money(25));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Delete);
  b.flow.OnSpot(2, 5);
  EXPECT_EQ(b.flow.Total(), Money(0));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Place);
  EXPECT_EQ(b.host.spotChips[2], Money(0));
}

TEST(BoardBettingFlow, DoubleModeDoublesALoneSpotRepeatsOnAnEmptyBoardAndOtherwiseDoublesTaps) {
  Board b(SicboLike(), {3, 3, 0, 0, 0, 7});
  b.flow.OnDoubleMode(5);  // empty board: the last bet, mode off again
  // The remembered 3, 3 and 7 come back as 13; the chip of 5 passed with the call is not used.
  EXPECT_EQ(b.flow.Total(), Money(13));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Place);
  b.host.RunPending();
  b.flow.OnClearAll();
  b.host.RunPending();

  b.flow.OnSpot(4, 25);
  b.flow.OnDoubleMode(5);  // one spot: doubled at once, the mode stays on
  EXPECT_EQ(b.flow.Stake(4), Money(50));
  EXPECT_EQ(b.flow.Mode(), BoardMode::Double);
  b.host.RunPending();
  // The mode applies tap by tap: 50 becomes 100 here, while the empty spot in the next line has
  // nothing to double and gets the plain 5.
  b.flow.OnSpot(4, 5);  // a staked spot doubles
  b.flow.OnSpot(1, 5);  // an empty one takes the chip
  EXPECT_EQ(b.flow.Stake(4), Money(100));
  EXPECT_EQ(b.flow.Stake(1), Money(5));
  b.flow.OnDeleteMode();  // switching delete on switches double off
  EXPECT_EQ(b.flow.Mode(), BoardMode::Delete);
}

TEST(BoardBettingFlow, TheLastBetIsMergedPerSpotOrReplacedWhole) {
  Board merged(SicboLike(), {3, 3, 3, 0, 0, 0});
  Board replaced(PokerBoLike(), {3, 3, 3, 0, 0, 0});
  for (Board* b : {&merged, &replaced}) {
    b->flow.OnSpot(0, 100);
    b->host.RunPending();
    b->flow.OnSpot(5, 5);
    b->host.RunPending();
    b->flow.OnStart();
    // The round has to end before the repeat below, because a board in play takes no input. Both
    // boards have their remembered stakes by then.
    b->flow.EndRound();
  }
  EXPECT_EQ(merged.flow.Remembered(), (std::vector<Money>{100, 3, 3, 0, 0, 5}));
  EXPECT_EQ(replaced.flow.Remembered(), (std::vector<Money>{100, 0, 0, 0, 0, 5}));
  merged.flow.OnLastBet();
  // 100 + 3 + 3 + 5 is 111: the two spots not staked this time keep their earlier 3 each, and the
  // first spot's 3 gives way to the 100.
  EXPECT_EQ(merged.flow.Total(), Money(111));
  EXPECT_EQ(merged.host.steps.back(), 0.0);
}

TEST(BoardBettingFlow, TheStartIsRefusedWhenTheBankrollNoLongerCoversTheBoard) {
  Board b(PokerBoLike());
  b.flow.OnSpot(0, 100);
  b.host.RunPending();
  // The stakes were only compared with the bankroll when they were placed, so the start has to
  // compare them again: 100 no longer fits in 60.
  b.host.bankroll = 60;  // a fee elsewhere, say
  b.flow.OnStart();
  EXPECT_TRUE(b.host.starts.empty());
  ASSERT_EQ(b.host.needed.size(), 1U);
  EXPECT_EQ(b.host.needed[0], Money(100));
  EXPECT_EQ(b.flow.Total(), Money(100));
  EXPECT_EQ(b.flow.Phase(), BoardPhase::Betting);
}

TEST(BoardBettingFlow, FromTheStartToTheRoundsEndNoInputChangesTheBoard) {
  Board b(SicboLike(), {3, 0, 0, 0, 0, 0});
  // An empty board does not start, even with a bet remembered: the host is told there is no bet
  // and the phase stays open for the tap that follows.
  b.flow.OnStart();
  EXPECT_EQ(b.host.noBets, 1);
  b.flow.OnSpot(1, 10);
  b.flow.OnStart();
  ASSERT_EQ(b.host.starts.size(), 1U);
  EXPECT_EQ(b.host.starts[0][1], Money(10));
  // The host has taken the 10, so nothing is pending, yet the total stays 10 until the round ends.
  // Counting it as pending here would leave it out of the money shown twice.
  EXPECT_EQ(b.flow.PendingStakes(), Money(0));
  EXPECT_EQ(b.host.bankroll, Money(990));
  b.flow.OnSpot(2, 10);
  b.flow.OnLastBet();
  b.flow.OnDoubleAll(10);
  b.flow.OnClearAll();
  b.flow.OnStart();
  EXPECT_EQ(b.host.starts.size(), 1U);
  EXPECT_EQ(b.flow.Total(), Money(10));
  b.flow.EndRound();
  EXPECT_EQ(b.flow.Total(), Money(0));
  EXPECT_TRUE(b.flow.TakesInput());
}

TEST(BoardBettingFlow, DoubleAllOnAnEmptyBoardPlacesTheChipOnTheFirstSpotAndARepeatTestsItsWhole) {
  Board b(SicboLike(), {600, 600, 0, 0, 0, 0});
  b.flow.OnDoubleAll(25);
  EXPECT_EQ(b.flow.Stake(0), Money(25));
  b.flow.OnClearAll();
  b.host.RunPending();
  b.flow.OnLastBet();
  // Either 600 would fit in 1,000 alone, but the repeat is tested as a whole at 1,200, so no part
  // of it is placed.
  EXPECT_EQ(b.flow.Total(), Money(0));
  ASSERT_FALSE(b.host.needed.empty());
  EXPECT_EQ(b.host.needed.back(), Money(1200));
}

// The same table with its lock narrowed to spot taps and double-all, letting the start and the
// delete switch through, and with the stakes walked in the order they were first placed.
BoardBettingRules PokerBoRules() {
  BoardBettingRules rules = PokerBoLike();
  rules.lockHoldsAll = false;
  rules.keepsStakeOrder = true;
  return rules;
}

TEST(BoardBettingFlow, APlacementsLockHoldsOffWhatTheTablesRulesSay) {
  struct Case {
    const char* table;
    BoardBettingRules rules;
    bool startAndClearFree;
  };
  for (const Case& c : {Case{"all held", PokerBoLike(), false}, Case{"placements held", PokerBoRules(), true}}) {
    SCOPED_TRACE(c.table);
    Board b(c.rules, {10, 0, 0, 0, 0, 0});
    b.flow.OnSpot(0, 5);
    ASSERT_TRUE(b.flow.IsLocked());
    b.flow.OnSpot(1, 5);
    b.flow.OnDoubleAll(5);
    EXPECT_EQ(b.flow.Total(), Money(5)) << "spot taps and double-all wait for the chips";
    b.flow.OnStart();
    EXPECT_EQ(b.host.starts.size(), c.startAndClearFree ? 1U : 0U);
    // A second board, because the first may already be in its round after the start above and
    // would then refuse the delete for another reason.
    Board cleared(c.rules);
    cleared.flow.OnSpot(2, 5);
    cleared.flow.OnDeleteMode();  // one staked spot: the clear at once
    EXPECT_EQ(cleared.flow.Total(), Money(c.startAndClearFree ? 0 : 5));
  }
}

TEST(BoardBettingFlow, TheEndOfEveryLockIsToldOnceAndAClearOfOneSpotLocksOnlyWhereTheRulesSay) {
  Board b(PokerBoRules());
  b.flow.OnSpot(2, 5);
  EXPECT_EQ(b.host.lockChanges, (std::vector<bool>{true}));
  b.host.RunPending();
  EXPECT_EQ(b.host.lockChanges, (std::vector<bool>{true, false}));
  b.flow.OnDeleteMode();
  EXPECT_TRUE(b.flow.TakesInput()) << "no lock after the clear";

  BoardBettingRules sicbo = SicboLike();
  // The false picks the host's unscaled timer. Both locks are set alike, and the placements before
  // the clear take none, so the one lock counted below is the clear's.
  sicbo.clearLock = {0.25, false};
  sicbo.deleteLock = {0.25, false};
  Board s(sicbo);
  s.flow.OnSpot(1, 5);
  s.flow.OnSpot(2, 5);
  s.flow.OnClearAll();
  EXPECT_FALSE(s.flow.TakesInput());
  EXPECT_EQ(s.host.unscaledLocks, 1) << "in real time";
  s.host.RunPending();
  EXPECT_TRUE(s.flow.TakesInput());
  EXPECT_EQ(s.host.lockChanges, (std::vector<bool>{true, false}));
}

TEST(BoardBettingFlow, AClearLeavesTheModesAndARefusedDoubleDrawsTheModeItLeftOn) {
  Board b(SicboLike());
  b.flow.OnSpot(1, 5);
  b.flow.OnSpot(2, 5);
  // With two staked spots the switch only turns the mode on and doubles nothing, which leaves a
  // mode for the clear to keep.
  b.flow.OnDoubleMode(5);
  b.flow.OnClearAll();
  b.host.RunPending();
  EXPECT_EQ(b.flow.Mode(), BoardMode::Double) << "only the delete switch or an emptying delete ends a mode";
  EXPECT_EQ(b.host.mode, BoardMode::Double);

  b.flow.OnSpot(3, 600);
  b.flow.OnDoubleMode(5);  // off
  b.flow.OnDoubleMode(5);  // on with one spot: the double asks for 600 more, refused
  ASSERT_EQ(b.host.needed.size(), 1U);
  EXPECT_EQ(b.flow.Mode(), BoardMode::Double);
  EXPECT_EQ(b.host.mode, BoardMode::Double) << "the mode left on is drawn";
  EXPECT_TRUE(b.host.buttonsShown);
}

TEST(BoardBettingFlow, StakesAreWalkedInTheOrderFirstStakedWhereTheTableKeepsIt) {
  struct Case {
    BoardBettingRules rules;
    std::vector<int> doubled;
    std::vector<int> repeated;
  };
  for (const Case& c : {Case{PokerBoRules(), {4, 3, 1}, {3, 1, 4}}, Case{SicboLike(), {1, 3, 4}, {0, 2, 5}}}) {
    Board b(c.rules, {0, 0, 5, 0, 0, 7});
    for (const int spot : {4, 1, 3, 1}) {
      b.flow.OnSpot(spot, 5);
      b.host.RunPending();
    }
    b.flow.OnDeleteMode();
    // The spots were first staked in the order 4, 1, 3, and the second tap on 1 did not move it.
    // Deleting 1 takes it out of the order, so the later stake puts it at the end: 4, 3, 1.
    b.flow.OnSpot(1, 5);  // deleted, then staked again: last
    b.host.RunPending();
    b.flow.OnDeleteMode();
    b.flow.OnSpot(1, 5);
    b.host.RunPending();
    b.flow.OnDoubleAll(5);
    b.host.RunPending();
    EXPECT_EQ(b.host.turns.back(), c.doubled);
    b.flow.OnStart();
    b.flow.EndRound();
    if (c.rules.keepsStakeOrder) {
      // The order given names only 3 and 1, so spot 4, staked but not named, follows them. The
      // other table gets an order too, 5 then 2, and must ignore it: its repeat goes 0, 2, 5.
      b.flow.Open(std::vector<Money>{0, 9, 0, 9, 9, 0}, std::vector<int>{3, 1});
    } else {
      b.flow.Open(std::vector<Money>{3, 0, 3, 0, 0, 3}, std::vector<int>{5, 2});
    }
    b.flow.OnLastBet();
    EXPECT_EQ(b.host.turns.back(), c.repeated) << "the order given, then the rest by board";
  }
}

}  // namespace
}  // namespace baize
