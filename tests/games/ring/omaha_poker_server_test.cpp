/*
 * Plays whole Omaha hands on a real OmahaPokerServer and checks the offers, pots, payouts and
 * bankroll that come out. OmahaTable joins the server to a hand-fired timer and a headless table
 * that records its messages; a test stacks the deck, places the button, starts the hand, scripts
 * the actions with Act and lets PlayOut finish. Seat 0 is the user, whose chips come from the
 * UserController singleton, so the bankroll is set again before each new table. Chips, deck and
 * button must be in place before Start.
 */
#include "games/ring/omaha/omaha_poker_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_board_table.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using A = RingAction;
using Actions = std::vector<A>;

// For amounts with a fraction, such as 50.5, which an integer cannot give.
Money M(const char* text) { return Money::Parse(text).value(); }

// "Ah Kd 10s": rank then suit; ids are rank index x 4 + suit, the ace at index 0.
std::vector<int> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> ids;
  std::string card;
  const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  while (in >> card) {
    // The suit is the last character and the rest is the rank, so "10s" splits into "10" and "s":
    // 9 x 4 + 0 = 36. "Kd" gives 12 x 4 + 2 = 50. The rank must be one of the thirteen listed,
    // because the search below has no other end.
    const std::string rank = card.substr(0, card.size() - 1);
    int index = 0;
    while (ranks[index] != rank) ++index;
    ids.push_back(index * 4 + static_cast<int>(std::string("scdh").find(card.back())));
  }
  return ids;
}

// The deck in deal order: each seat's hole cards in seat order, then the board.
std::vector<int> Deal(const std::vector<const char*>& holes, const char* board) {
  // Seat 0 gets the first four cards wherever the button is. Two hands and a board make 4 + 4 + 5
  // = 13 cards, and the deck is stacked with just those.
  std::vector<int> deck;
  for (const char* hole : holes) {
    const std::vector<int> ids = Cards(hole);
    deck.insert(deck.end(), ids.begin(), ids.end());
  }
  const std::vector<int> ids = Cards(board);
  deck.insert(deck.end(), ids.begin(), ids.end());
  return deck;
}

// An Omaha table whose seats the test plays itself: a computer's pending think is overtaken by
// the test's own request for that seat, so nothing but the script moves chips.
struct OmahaTable {
  // The members below are built before this body runs, so the server already exists here. Entry 0
  // of computers is seat 1, as seat 0 plays from the bankroll. The button seat given is the dealer
  // of the next hand: with three seats and button 1, seat 2 posts the small blind, seat 0 the big
  // blind, and seat 1 opens.
  OmahaTable(const Money& bankroll, std::vector<Money> computers, int button, std::vector<int> deck = {}) {
    UserController::GetInstance().BankRoll(bankroll);
    for (size_t i = 0; i < computers.size(); ++i) server->SetSeatChips(static_cast<int>(i) + 1, computers[i]);
    server->StackDeck(std::move(deck));
    server->PlaceButton(button);
    seats = static_cast<int>(computers.size()) + 1;
  }
  RingServer::StartResult Start(bool potLimit, bool highLow, int maxRaise = 7) {
    // The stake is the small blind and twice the stake the big blind, so 10 gives blinds of 10 and
    // 20.
    return server->RequestStartGame(seats, stake, 30, potLimit, highLow, maxRaise);
  }
  void Act(int seat, A action, const Money& amount = 0) {
    // Phase and seat are checked first, so a script that has lost step with the hand fails here
    // with the seat in view. A failed ASSERT leaves Act only; the calling test runs on.
    ASSERT_EQ(server->GetPhase(), RingServer::Phase::Turn);
    ASSERT_EQ(server->CurrentTurn(), seat);
    ASSERT_TRUE(testing::RequestAction(*server, seat, action, amount))
        << "seat " << seat << " action " << static_cast<int>(action);
  }
  // Every seat to act checks, or calls, to the end; the seats named fold at their first turn
  // after the flop.
  void PlayOut(const std::vector<int>& foldAfterFlop = {}) {
    // A copy, because a seat is struck off once it has folded.
    std::vector<int> folding = foldAfterFlop;
    while (server->GetPhase() == RingServer::Phase::Turn) {
      const int seat = server->CurrentTurn();
      if (auto at = std::find(folding.begin(), folding.end(), seat); at != folding.end()) {
        folding.erase(at);
        Act(seat, A::FOLD);
        continue;
      }
      const Actions legal = Legal();
      // A free check comes before a call, so no seat puts in more than the scripted bets ask for.
      Act(seat, std::find(legal.begin(), legal.end(), A::CHECK) != legal.end() ? A::CHECK : A::CALL);
    }
    // With the betting over, what remains of the hand runs on the timer. The loop also stops when
    // Fire returns false, so a hand that fails to end shows up in the caller's check of ended
    // instead of hanging the test.
    while (!table.ended && timer.Fire()) {
    }
  }
  // The offer made with the latest turn message; at least one turn must have been recorded.
  Actions Legal() const { return table.turns.back().actions; }
  Money Chips(int seat) const { return server->GetPlayer(seat).moneyLeft; }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  std::vector<Money> PotTotals() const {
    std::vector<Money> totals;
    for (const RingPot& pot : server->Pots()) totals.push_back(pot.Total());
    return totals;
  }

  // The order of these members matters: the server is built from the world and the timer, and the
  // table from the server. Destruction runs the other way, so nothing outlives what it was given.
  testing::TestWorld world;
  testing::ManualTimer timer;
  std::unique_ptr<OmahaPokerServer> server = std::make_unique<OmahaPokerServer>(*world, &timer);
  testing::HeadlessBoardTable table{*server};
  int seats = 2;
  // Read when Start is called, so a test may change it after construction.
  int64_t stake = 10;
};

using Result = std::tuple<int, Money, Money>;  // seat, high, low

struct Step {
  int seat;
  A action;
  // For a raise this is the seat's total for the round, not what it adds: the small blind with 10
  // already in raises to 50.5, and one call makes a pot of 101.
  Money amount = 0;
};

// The board of most cases, and hands on it: a king-high flush and no low; two different hands
// with the best low, 7-5-3-2-A; an ace-high flush with that low; three queens; a worse low.
constexpr const char* kBoard = "2s 5c 7s Ks Qd";
// With 2s, 7s and Ks this makes K-J-10-7-2. Nothing in the hand is eight or under, so it can win
// the high half but not the low.
constexpr const char* kFlush = "Js 10s 9h 9d";
constexpr const char* kLow = "Ac 3d Jd Jc";
constexpr const char* kOtherLow = "Ad 3c 9s 8d";
// The same two spades serve both ways: A-K-7-3-2 for the high and 7-5-3-2-A for the low.
constexpr const char* kScoop = "As 3s Jd Jc";
constexpr const char* kQueens = "Qh Qc 9c 8h";
// The 4 and the 6 play with 2, 5 and 7 for 76542, which loses to 75321.
constexpr const char* kWorseLow = "4h 4d 6h 6d";

TEST(OmahaPokerServer, EveryPotIsHalvedHighAndLowTheOddChipHighAndTheSharesAddUpToIt) {
  struct Case {
    const char* name;
    std::vector<const char*> holes;
    const char* board;
    int button;
    int64_t stake;
    std::vector<Money> computers;
    bool highLow;
    std::vector<Step> preFlop;
    std::vector<int> foldAfterFlop;
    std::vector<Money> pots;
    // One record for each seat and side, added up over the pots. With side pots, seat 0 takes the
    // low half of both, 75 + 150 = 225, in one record, while a seat that wins high and low has
    // two.
    std::vector<Result> results;
  };
  const std::vector<Money> k3 = {1000, 1000, 1000};
  // Halves are whole chips: 101 splits into 51 high and 50 low. Tied winners share a half the same
  // way: 100 among three is 34, 33 and 33, and the low 151 of 302 is 76 and 75, the odd chip going
  // to seat 0, the first after the button.
  const Case cases[] = {
      {"101 high against low",
       {kFlush, kLow},
       kBoard,
       1,
       10,
       {1000},
       true,
       {{0, A::RAISE, M("50.5")}, {1, A::CALL}},
       {},
       {M("101")},
       {{0, 51, 0}, {1, 0, 50}}},
      {"101 with high-low off",
       {kFlush, kLow},
       kBoard,
       1,
       10,
       {1000},
       false,
       {{0, A::RAISE, M("50.5")}, {1, A::CALL}},
       {},
       {M("101")},
       {{0, 101, 0}}},
      {"101 scooped: two records",
       {kScoop, kQueens},
       kBoard,
       1,
       10,
       {1000},
       true,
       {{0, A::RAISE, M("50.5")}, {1, A::CALL}},
       {},
       {M("101")},
       {{0, 51, 0}, {0, 0, 50}}},
      // No low is possible on two low board cards; the straight ties three ways.
      {"100 among three tied highs",
       {"Ac 10c 7s 7h", "3s 3c 5d 6d", "Ad 10d 7d 7c", "Ah 10h 9s 9h"},
       "Ks Qd Jh 4c 2d",
       3,
       5,
       k3,
       true,
       {{2, A::RAISE, 25}, {3, A::CALL}, {0, A::CALL}, {1, A::CALL}},
       {1},
       {100},
       {{0, 34, 0}, {2, 33, 0}, {3, 33, 0}}},
      {"302 quartered",
       {kLow, kFlush, kWorseLow, kOtherLow},
       kBoard,
       3,
       5,
       k3,
       true,
       {{2, A::RAISE, M("75.5")}, {3, A::CALL}, {0, A::CALL}, {1, A::CALL}},
       {2},
       {M("302")},
       {{1, 151, 0}, {0, 0, 76}, {3, 0, 75}}},
      // The first to act folds with nothing in: the main pot stays empty and pays nobody.
      {"300 quartered beside an empty pot",
       {kLow, kFlush, kWorseLow, kOtherLow},
       kBoard,
       3,
       10,
       k3,
       true,
       {{2, A::FOLD}, {3, A::RAISE, 100}, {0, A::CALL}, {1, A::CALL}},
       {},
       {0, 300},
       {{1, 150, 0}, {0, 0, 75}, {3, 0, 75}}},
      // Seat 1 is all in for 50: the main pot of 150 and the side pot of 300 each split.
      {"side pots high-low",
       {kLow, kFlush, kQueens},
       kBoard,
       0,
       1,
       {50, 1000},
       true,
       {{0, A::RAISE, 200}, {1, A::ALL_IN}, {2, A::CALL}},
       {},
       {150, 300},
       {{1, 75, 0}, {0, 0, 225}, {2, 150, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OmahaTable t(1000, c.computers, c.button, Deal(c.holes, c.board));
    t.stake = c.stake;
    // A copy, taken before the start so that it holds the totals from before the blinds. Only
    // differences are compared, since earlier cases have already moved the ledger.
    const BankrollLedger books = BankrollLedger::Get();
    // No pot limit here: it would cut the scripted raises, such as the one to 200 at a stake of 1.
    ASSERT_EQ(t.Start(false, c.highLow), RingServer::StartResult::Started);
    for (const Step& step : c.preFlop) t.Act(step.seat, step.action, step.amount);
    t.PlayOut(c.foldAfterFlop);
    ASSERT_TRUE(t.table.ended);
    EXPECT_EQ(t.PotTotals(), c.pots);
    std::vector<Result> results;
    Money paid;
    Money paidToUser;
    for (const RingPotResult& r : OmahaPokerServer::Results(t.table.end)) {
      results.emplace_back(r.winPlayerID, r.highHandMoney, r.lowHandMoney);
      paid += r.highHandMoney + r.lowHandMoney;
      if (r.winPlayerID == 0) paidToUser += r.highHandMoney + r.lowHandMoney;
    }
    EXPECT_EQ(results, c.results);
    Money pots;
    for (const Money& pot : c.pots) pots += pot;
    // Guards the rounding: whole-chip halves and shares may neither lose a chip nor make one.
    EXPECT_EQ(paid, pots);
    // The bankroll is what it was, less every chip put in, plus every chip won.
    const BankrollLedger& after = BankrollLedger::Get();
    // The ledger counts the user's winnings alone, not those of the computers.
    EXPECT_EQ(after.payouts - books.payouts, paidToUser);
    EXPECT_EQ(t.Bankroll(), Money(1000) - (after.stakes - books.stakes) + (after.payouts - books.payouts));
    EXPECT_EQ(t.Bankroll(), t.Chips(0));
  }
}

TEST(OmahaPokerServer, APotLimitCapsEveryBetAndRaiseAndTakesAllInFromASeatThatCanRaise) {
  {
    SCOPED_TRACE("first to act before the flop: 30 to 50");
    OmahaTable t(1000, {1000, 1000}, 0);
    t.Start(true, true);
    ASSERT_EQ(t.server->CurrentTurn(), 0);
    EXPECT_EQ(t.Legal(), (Actions{A::FOLD, A::CALL, A::RAISE}));
    EXPECT_EQ(t.table.turns.back().minimumAmount, 30);
    // The user's top is pots, bets and level: 0 + 30 + 20 = 50. Asking for 80 is accepted and cut
    // to that.
    EXPECT_EQ(t.table.turns.back().maximumAmount, 50);
    t.Act(0, A::RAISE, 80);
    EXPECT_EQ(t.server->RoundBet(0), 50);
  }
  struct Case {
    const char* name;
    Money bankroll;
    bool potLimit;
    Money bet;  // seat 2's, on the flop, into the 60 of the blinds called
    Actions legal;
    Money top;
    Money raise;     // the user asks this much
    Money roundBet;  // and reaches
    // What the table is told, which can differ from the request: a raise that takes the last chip
    // is reported as ALL_IN, even where ALL_IN was not on offer. NONE marks a case that checks the
    // offer and stops.
    A reported;
  };
  // The blinds called leave 60 in the pot, and the user has 20 less than its bankroll. A bet of 20
  // gives 60 + 20 + 20 = 100. A bet of 30 would allow 120, but only 100 chips are left. From 45
  // just 25 remain, too few to call 30.
  const Case cases[] = {
      {"bet 20: the top is the pots, the bets and the level",
       1000,
       true,
       20,
       {A::FOLD, A::CALL, A::RAISE},
       100,
       500,
       100,
       A::RAISE},
      {"100 behind facing 30: the top is the chips",
       120,
       true,
       30,
       {A::FOLD, A::CALL, A::RAISE},
       100,
       120,
       100,
       A::ALL_IN},
      {"no limit", 120, false, 30, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}, 100, 120, 100, A::ALL_IN},
      {"short of the level: fold or all in", 45, true, 30, {A::FOLD, A::ALL_IN}, 25, 0, 0, A::NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OmahaTable t(c.bankroll, {1000, 1000}, 1);
    t.Start(c.potLimit, true);
    t.Act(1, A::CALL);
    t.Act(2, A::CALL);
    t.Act(0, A::CHECK);
    t.Act(2, A::BET, c.bet);
    EXPECT_EQ(t.Legal(), c.legal);
    EXPECT_EQ(t.table.turns.back().maximumAmount, c.top);
    if (c.reported == A::NONE) continue;
    t.Act(0, A::RAISE, c.raise);
    EXPECT_EQ(t.server->RoundBet(0), c.roundBet);
    EXPECT_EQ(t.table.actions.back().action, c.reported);
    EXPECT_FALSE(t.Chips(0).IsNegative());
    EXPECT_EQ(t.Bankroll(), t.Chips(0));
  }
  {
    SCOPED_TRACE("a computer's top is the pots and twice the level");
    OmahaTable t(1000, {1000, 1000}, 1);
    t.Start(true, true);
    t.Act(1, A::CALL);
    t.Act(2, A::CALL);
    t.Act(0, A::CHECK);
    t.Act(2, A::BET, 20);
    // This call sets the two rules apart: with 40 in bets the user's rule would give 60 + 40 + 20
    // = 120, while the computer's gives 60 + 2 x 20 = 100.
    t.Act(0, A::CALL);
    EXPECT_EQ(t.table.turns.back().maximumAmount, 100);
    t.Act(1, A::RAISE, 500);
    EXPECT_EQ(t.server->RoundBet(1), 100);
  }
}

TEST(OmahaPokerServer, AComputersRaiseBeforeTheFlopUnderAPotLimitIsAlwaysTwiceTheBigBlind) {
  OmahaTable t(1000, {1000, 1000}, 1);
  int raises = 0;
  for (int hand = 0; hand < 300; ++hand) {
    // Bankroll, records and button are put back for each hand, so that seat 1, a computer, opens
    // every time and back() below is its move in this hand.
    UserController::GetInstance().BankRoll(1000);
    t.table.Clear();
    t.server->PlaceButton(1);
    ASSERT_EQ(t.Start(true, hand % 2 == 0), RingServer::StartResult::Started);
    ASSERT_EQ(t.server->CurrentTurn(), 1);
    ASSERT_TRUE(t.timer.Fire());  // the computer's own move
    const RingActionResponse& move = t.table.actions.back();
    ASSERT_EQ(move.seat, 1);
    if (move.action == A::RAISE) {
      ++raises;
      EXPECT_EQ(move.roundBet, 40);
    }
    EXPECT_NE(move.action, A::ALL_IN);
    t.server->RequestStopGame();
  }
  // Without at least one raise the check of 40 would have tested nothing.
  EXPECT_GT(raises, 0);
}

TEST(OmahaPokerServer, HandsDealFourHoleCardsAndSeatComputersWithNewOrWholeChipStacks) {
  OmahaTable t(1000, {490, 500, M("1000.5"), M("1001.5")}, 0);
  ASSERT_EQ(t.Start(false, true), RingServer::StartResult::Started);
  // The board holds all five cards from the start, which with 5 x 4 hole cards makes the 25
  // counted below.
  std::vector<int> dealt(t.server->Board().begin(), t.server->Board().end());
  for (const RingPlayer& player : t.server->Players()) {
    EXPECT_EQ(player.hand.listCard.size(), 4U);
    for (const Card& card : player.hand.listCard) dealt.push_back(card.ID());
  }
  std::sort(dealt.begin(), dealt.end());
  // unique finds only neighbouring duplicates, hence the sort; it returns the end when no card was
  // dealt twice.
  EXPECT_EQ(std::unique(dealt.begin(), dealt.end()), dealt.end());
  EXPECT_EQ(dealt.size(), 25U);
  // Seats 1 and 2 have posted blinds by now, so the round bet is added back to get the stack each
  // sat down with.
  const auto sat = [&](int seat) { return t.Chips(seat) + t.server->RoundBet(seat); };
  // Below 50 stakes a new stack of 50 to 143; at 50 or more the stack in whole chips, half to even.
  EXPECT_GE(sat(1), 500);
  EXPECT_LE(sat(1), 1430);
  // A new stack is a whole number of stakes, so a tenth of it has no fraction to cut off.
  EXPECT_EQ((sat(1) / 10).Truncate(0) * 10, sat(1));
  EXPECT_EQ(sat(2), 500);
  EXPECT_EQ(sat(3), 1000);
  EXPECT_EQ(sat(4), 1002);
}

TEST(OmahaPokerServer, AHandNeedsTwoStakesAndARunningHandKeepsItsSwitches) {
  {
    OmahaTable t(19, {1000}, 0);
    // The refusal comes before any blind is posted: 19 is one short of two stakes of 10, and
    // neither bankroll nor ledger moves.
    const BankrollLedger books = BankrollLedger::Get();
    EXPECT_EQ(t.Start(true, true), RingServer::StartResult::NotEnoughChips);
    EXPECT_FALSE(t.server->IsGamePlaying());
    EXPECT_EQ(t.Bankroll(), 19);
    EXPECT_EQ(BankrollLedger::Get().stakes, books.stakes);
  }
  OmahaTable t(1000, {1000}, 0);
  ASSERT_EQ(t.Start(true, true), RingServer::StartResult::Started);
  EXPECT_EQ(t.Start(false, false), RingServer::StartResult::HandRunning);
  EXPECT_TRUE(t.server->IsPotLimit());
  EXPECT_TRUE(t.server->IsHighLow());
  EXPECT_EQ(t.table.turns.back().maximumAmount, 40);  // heads-up, the small blind opens: still pot limited

  // A start refused after a hand leaves that hand as it ended: its switches and the stacks.
  t.PlayOut();
  ASSERT_FALSE(t.server->IsGamePlaying());
  const Money computer = t.Chips(1);
  // Too little for two stakes again, this time with a finished hand behind it that the refused
  // start could overwrite.
  UserController::GetInstance().BankRoll(19);
  EXPECT_EQ(t.Start(false, false), RingServer::StartResult::NotEnoughChips);
  EXPECT_TRUE(t.server->IsPotLimit());
  EXPECT_TRUE(t.server->IsHighLow());
  EXPECT_EQ(t.Chips(1), computer);
}

TEST(OmahaPokerServer, TheFirstButtonFallsOnEverySeatAlike) {
  testing::TestWorld world(7);
  std::array<int, 5> counts{};
  constexpr int kTables = 3000;
  for (int i = 0; i < kTables; ++i) {
    UserController::GetInstance().BankRoll(1000);
    testing::ManualTimer timer;
    // A new server each time and no PlaceButton, because what is counted is the server's own draw
    // of its first button.
    OmahaPokerServer server(*world, &timer);
    ASSERT_EQ(server.RequestStartGame(5, 10, 30, true, true, 3), RingServer::StartResult::Started);
    ++counts[static_cast<size_t>(server.DealerSeat())];
    server.RequestStopGame();
  }
  // 3000 tables over five seats average 600 each. The standard deviation is about 22, so 110
  // allows some five of them and still catches a seat that is left out or favoured.
  for (size_t seat = 0; seat < counts.size(); ++seat) EXPECT_NEAR(counts[seat], 600, 110) << seat;
}

TEST(OmahaPokerServer, WhenAllFoldToTheBigBlindItTakesTheSmallBlindAndFreeChipsStay) {
  OmahaTable t(1000, {1000, 1000}, 1);
  ASSERT_EQ(t.Start(true, true), RingServer::StartResult::Started);
  ASSERT_EQ(t.table.start.bigBlindSeat, 0);
  t.server->RequestGetMoneyAfterWatchAds(20);
  // The free chips go to the bankroll and not to the stack in play, so the two differ from here
  // on.
  EXPECT_EQ(t.Bankroll(), Money(980 + 5109));
  t.Act(1, A::FOLD);
  t.Act(2, A::FOLD);
  ASSERT_TRUE(t.table.ended);
  // The hand ends on the second fold, without the big blind being asked to act.
  for (const RingTurnResponse& turn : t.table.turns) EXPECT_NE(turn.seat, 0);
  EXPECT_TRUE(t.table.end.allFold);
  const std::vector<RingPotResult> results = OmahaPokerServer::Results(t.table.end);
  ASSERT_EQ(results.size(), 1U);
  EXPECT_EQ(results[0].winPlayerID, 0);
  // The pot is the small blind's 10 and the 10 that match it. The rest of the big blind comes back
  // as well: 980 + 10 + 20 = 1010.
  EXPECT_EQ(results[0].highHandMoney, 20);
  EXPECT_EQ(t.Chips(0), 1010);
  EXPECT_EQ(t.Bankroll(), Money(1010 + 5109));
  t.server->RequestGetMoneyAfterWatchAds(7);
  EXPECT_EQ(t.Bankroll(), Money(1010 + 5109 + 3809));
}

TEST(OmahaPokerServer, TheUserSeesItsLowEachStreetAndTheShowdownShowsOnlyLowsThatQualify) {
  for (const bool highLow : {true, false}) {
    SCOPED_TRACE(highLow ? "high-low" : "high only");
    OmahaTable t(1000, {1000, 1000}, 0, Deal({kScoop, kQueens, kWorseLow}, kBoard));
    t.Start(true, highLow);
    t.Act(0, A::FOLD);  // the user's hands are still shown each street
    t.Act(1, A::CALL);
    t.Act(2, A::CALL);  // no option after a fold: a free call
    ASSERT_EQ(t.table.nextRounds.size(), 1U);
    // A reference into the recorded rounds, so it is read before PlayOut adds more and may move
    // them.
    const RingRoundCards& flop = t.table.nextRounds[0];
    EXPECT_EQ(flop.myLowHand.HandRankLow(), highLow ? 75321 : -1);
    EXPECT_EQ(flop.myHand.listCard.size(), 5U);
    t.PlayOut();
    ASSERT_TRUE(t.table.ended);
    // Seat 0 held 75321 on the flop, but a folded hand has no low at the showdown.
    EXPECT_EQ(t.server->ShowdownLowHand(0).HandRankLow(), -1);  // folded
    EXPECT_EQ(t.server->ShowdownLowHand(2).HandRankLow(), highLow ? 76542 : -1);
  }
  {
    OmahaTable t(1000, {1000}, 1, Deal({kQueens, kScoop}, kBoard));
    t.Start(false, true);
    t.Act(0, A::CALL);
    t.PlayOut();
    ASSERT_TRUE(t.table.ended);
    EXPECT_EQ(t.server->ShowdownLowHand(1).HandRankLow(), 75321);
    EXPECT_EQ(t.server->ShowdownLowHand(1).listCard.size(), 5U);
    // The 8 is the one low card in this hand, and a low needs two.
    EXPECT_EQ(t.server->ShowdownLowHand(0).HandRankLow(), -1);
    ASSERT_EQ(t.table.showdown.hands.size(), 2U);
    // 514 is the ace-high flush, so the seat that shows the low shows its high hand too.
    EXPECT_EQ(t.table.showdown.hands[1].hand.HandRank(), 514);
  }
}

}  // namespace
}  // namespace baize
