#include "games/ring/texas_holdem/texas_holdem_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_board_table.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using A = RingAction;
using Actions = std::vector<A>;

Money M(const char* text) { return Money::Parse(text).value(); }

// "Ah Kd 10s": rank then suit; ids are rank index x 4 + suit, the ace at index 0.
std::vector<int> Cards(const std::string& text) {
  std::istringstream in(text);
  std::vector<int> ids;
  std::string card;
  while (in >> card) {
    const std::string rank = card.substr(0, card.size() - 1);
    const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    int index = 0;
    while (ranks[index] != rank) ++index;
    const int suit = std::string("scdh").find(card.back());
    ids.push_back(index * 4 + suit);
  }
  return ids;
}

// The deck in deal order: each seat's hole cards in seat order, then the board.
std::vector<int> Deal(std::initializer_list<const char*> holes, const char* board) {
  std::vector<int> deck;
  for (const char* hole : holes) {
    const std::vector<int> ids = Cards(hole);
    deck.insert(deck.end(), ids.begin(), ids.end());
  }
  const std::vector<int> ids = Cards(board);
  deck.insert(deck.end(), ids.begin(), ids.end());
  return deck;
}

// A hold'em table whose seats the test plays itself: a computer's pending think is overtaken by
// the test's own request for that seat, so nothing but the script moves chips.
struct HoldemTable {
  HoldemTable(const Money& bankroll, std::vector<Money> computers, int button, std::vector<int> deck = {}) {
    UserController::GetInstance().BankRoll(bankroll);
    for (size_t i = 0; i < computers.size(); ++i) server->SetSeatChips(static_cast<int>(i) + 1, computers[i]);
    server->StackDeck(std::move(deck));
    server->PlaceButton(button);
    seats = static_cast<int>(computers.size()) + 1;
  }
  RingServer::StartResult Start(float turn = 30, int maxRaise = 7) {
    return server->RequestStartGame(seats, stake, turn, 0, maxRaise);
  }
  void Act(int seat, A action, const Money& amount = 0) {
    ASSERT_EQ(server->GetPhase(), RingServer::Phase::Turn);
    ASSERT_EQ(server->CurrentTurn(), seat);
    const bool taken = testing::RequestAction(*server, seat, action, amount);
    ASSERT_TRUE(taken) << "seat " << seat << " action " << static_cast<int>(action);
  }
  // Every seat to act calls, or checks when it may, through the current betting round.
  void CallDown() {
    const int round = server->CurrentRound();
    while (server->GetPhase() == RingServer::Phase::Turn && server->CurrentRound() == round) {
      const Actions legal = Legal();
      const bool check = std::find(legal.begin(), legal.end(), A::CHECK) != legal.end();
      Act(server->CurrentTurn(), check ? A::CHECK : A::CALL);
    }
  }
  void Finish() {
    while (!table.ended && timer.Fire()) {
    }
  }
  Actions Legal() const { return table.turns.back().actions; }
  Money Chips(int seat) const { return server->GetPlayer(seat).moneyLeft; }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  std::vector<Money> PotTotals() const {
    std::vector<Money> totals;
    for (const RingPot& pot : server->Pots()) totals.push_back(pot.Total());
    return totals;
  }

  testing::TestWorld world;
  testing::ManualTimer timer;
  std::unique_ptr<TexasHoldemServer> server = std::make_unique<TexasHoldemServer>(*world, &timer);
  testing::HeadlessBoardTable table{*server};
  int seats = 2;
  int64_t stake = 10;
};

TEST(TexasHoldemServer, TheButtonBlindsAndTurnOrderFollowTheSeatCount) {
  struct Case {
    int seats;
    int button;
    int smallBlind;
    int bigBlind;
    int firstBeforeFlop;
    int firstOnFlop;
  };
  const Case cases[] = {
      {2, 1, 0, 1, 0, 0},  // heads-up: the button is the big blind, the small blind opens every round
      {2, 0, 1, 0, 1, 1},
      {3, 1, 2, 0, 1, 2},
      {7, 6, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seats) + " seats, button " + std::to_string(c.button));
    HoldemTable t(1000, std::vector<Money>(static_cast<size_t>(c.seats - 1), Money(1000)), c.button);
    ASSERT_EQ(t.Start(), RingServer::StartResult::Started);
    EXPECT_EQ(t.table.start.dealerSeat, c.button);
    EXPECT_EQ(t.table.start.smallBlindSeat, c.smallBlind);
    EXPECT_EQ(t.table.start.bigBlindSeat, c.bigBlind);
    EXPECT_EQ(t.Chips(c.smallBlind), 990);
    EXPECT_EQ(t.Chips(c.bigBlind), 980);
    EXPECT_EQ(t.Bankroll(), t.Chips(0));
    ASSERT_EQ(t.table.turns.size(), 1U);
    EXPECT_EQ(t.table.turns[0].seat, c.firstBeforeFlop);
    t.CallDown();
    ASSERT_EQ(t.table.nextRounds.size(), 1U);
    EXPECT_EQ(t.table.nextRounds[0].cards.size(), 3U);
    EXPECT_EQ(t.table.turns.back().seat, c.firstOnFlop);
    std::vector<int> shown;
    for (const RingRoundCards& round : t.table.nextRounds)
      for (const RingRoundCards::Dealt& card : round.cards) shown.push_back(card.card);
    EXPECT_EQ(shown, std::vector<int>(t.server->Board().begin(), t.server->Board().begin() + 3));
    EXPECT_EQ(t.table.nextRounds[0].myHand.listCard.size(), 5U);
    // A seat beyond the table reads the user's.
    EXPECT_EQ(&t.server->GetPlayer(c.seats), &t.server->GetPlayer(0));
    // The next hand's button is one seat on.
    t.server->RequestStopGame();
    t.Start();
    EXPECT_EQ(t.table.start.dealerSeat, (c.button + 1) % c.seats);
  }
}

TEST(TexasHoldemServer, WithTheButtonFoldedTheFirstSeatStillInAfterItActsLast) {
  HoldemTable t(1000, {1000, 1000, 1000}, 1);
  t.Start();
  t.Act(0, A::CALL);
  t.Act(1, A::FOLD);
  t.Act(2, A::CALL);
  t.Act(3, A::CALL);  // no option after a fold: a free call
  const size_t before = t.table.turns.size();
  t.CallDown();
  std::vector<int> order;
  for (size_t i = before - 1; i < before + 2; ++i) order.push_back(t.table.turns[i].seat);
  EXPECT_EQ(order, (std::vector<int>{3, 0, 2}));
  // A computer plays against the first other seat still in.
  EXPECT_EQ(t.server->GetPlayerToCalculateMoveAgainst(0).id, 2);
  EXPECT_EQ(t.server->GetPlayerToCalculateMoveAgainst(2).id, 0);
  EXPECT_EQ(t.server->GetPlayerToCalculateMoveAgainst(3).id, 0);
}

TEST(TexasHoldemServer, TheFirstButtonFallsOnTheUserTwiceAsOftenAsOnAnyOtherSeat) {
  testing::TestWorld world(7);
  {
    // Before any hand the table may read the user's seat: an empty one.
    testing::ManualTimer timer;
    const TexasHoldemServer idle(*world, &timer);
    EXPECT_EQ(idle.GetPlayer(0).moneyLeft, 0);
  }
  std::array<int, 5> counts{};
  constexpr int kTables = 3000;
  for (int i = 0; i < kTables; ++i) {
    UserController::GetInstance().BankRoll(1000);
    testing::ManualTimer timer;
    TexasHoldemServer server(*world, &timer);
    ASSERT_EQ(server.RequestStartGame(5, 10, 30, 0, 7), RingServer::StartResult::Started);
    ++counts[static_cast<size_t>(server.DealerSeat())];
    server.RequestStopGame();
  }
  // Expected 1,000 for seat 0 and 500 for each other seat, several deviations apart.
  EXPECT_NEAR(counts[0], 1000, 150);
  for (size_t seat = 1; seat < counts.size(); ++seat) EXPECT_NEAR(counts[seat], 500, 100) << seat;
}

TEST(TexasHoldemServer, WhenAllFoldToTheBigBlindItIsNotAskedAndTakesTheBlinds) {
  struct Case {
    const char* name;
    int button;
    int bigBlind;
    Money bankroll;  // after the hand, from 2,345
    Money bigBlindChips;
  };
  const Case cases[] = {
      {"the user is the big blind", 1, 0, 2355, 2355},
      {"a computer is", 0, 2, 2345, 1010},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable t(2345, {1000, 1000}, c.button);
    t.Start();
    while (t.server->GetPhase() == RingServer::Phase::Turn) t.Act(t.server->CurrentTurn(), A::FOLD);
    ASSERT_TRUE(t.table.ended);
    EXPECT_TRUE(t.table.end.allFold);
    for (const RingTurnResponse& turn : t.table.turns) EXPECT_NE(turn.seat, c.bigBlind);
    EXPECT_EQ(t.Bankroll(), c.bankroll);
    EXPECT_EQ(t.Chips(c.bigBlind), c.bigBlindChips);
    // The seat that folded without a bet leaves the main pot at 0; the small blind's level is
    // its own pot, the big blind's rest comes back.
    EXPECT_EQ(t.PotTotals(), (std::vector<Money>{0, 20}));
    EXPECT_EQ(t.table.concluded.back().returned.id, c.bigBlind);
    for (const RingPot& paid : t.table.end.paid) EXPECT_EQ(paid.winPlayerID, c.bigBlind);
    // The hand is over: the next Play deals.
    EXPECT_FALSE(t.server->IsGamePlaying());
    EXPECT_EQ(t.Start(), RingServer::StartResult::Started);
  }
}

TEST(TexasHoldemServer, ThreeAllInsMakeAMainPotAndTwoSidePotsEachPaidToItsBestHand) {
  HoldemTable t(100, {500, 800, 1200}, 1, Deal({"Ah Ac", "Kh Kc", "Qh Qc", "Jh Jc"}, "2c 5d 8h 9s 3c"));
  t.Start();
  t.Act(0, A::ALL_IN);
  t.Act(1, A::ALL_IN);
  t.Act(2, A::ALL_IN);
  t.Act(3, A::CALL);
  EXPECT_EQ(t.PotTotals(), (std::vector<Money>{400, 1200, 600}));
  EXPECT_TRUE(t.table.concluded.back().bettingOver);
  t.Finish();
  ASSERT_TRUE(t.table.ended);
  EXPECT_EQ(t.table.runOut.size(), 3U);  // flop, turn and river with no betting
  EXPECT_EQ(t.server->GetCurrentUserCard(0).size(), 7U);
  EXPECT_EQ(t.table.showdown.hands.size(), 4U);
  EXPECT_EQ((std::vector<Money>{t.Chips(0), t.Chips(1), t.Chips(2), t.Chips(3)}),
            (std::vector<Money>{400, 1200, 600, 400}));
  EXPECT_EQ(t.Bankroll(), 400);
}

TEST(TexasHoldemServer, AShortAllInAfterABetMakesASidePotAndHandsBackTheUncalledRest) {
  HoldemTable t(2000, {500, 900}, 0);
  t.Start();
  t.Act(0, A::RAISE, 500);
  t.Act(1, A::ALL_IN);
  t.Act(2, A::CALL);
  t.Act(2, A::CHECK);  // seat 1 has nothing left and is passed over
  t.Act(0, A::BET, 1500);
  EXPECT_EQ(t.Legal(), (Actions{A::FOLD, A::ALL_IN}));
  t.Act(2, A::ALL_IN);
  EXPECT_EQ(t.PotTotals(), (std::vector<Money>{1500, 800}));
  const RingPotPlayer returned = t.table.concluded.back().returned;
  EXPECT_EQ(returned.id, 0);
  EXPECT_EQ(returned.stack, 1100);
}

TEST(TexasHoldemServer, EachSeatPlaysItsBestFiveWithKickersAndOnlyAnExactDrawSplits) {
  struct Case {
    const char* user;
    const char* computer;
    const char* board;
    Money bankroll;        // from 1,000, the pot 40
    const char* userBest;  // the five cards lit for each
    const char* computerBest;
  };
  const Case cases[] = {
      {"Ah Kd", "Kc 7d", "Ks 9d 5c 3h 2s", 1020, "Ah Kd Ks 9d 5c", "Kc Ks 9d 7d 5c"},  // the ace kicker
      {"Kc 7d", "Ah Kd", "Ks 9d 5c 3h 2s", 980, "Kc Ks 9d 7d 5c", "Ah Kd Ks 9d 5c"},
      {"Kh 8c", "4h 4c", "Ah 9h 5h 2h Jc", 1020, "Kh Ah 9h 5h 2h", "4h Ah 9h 5h 2h"},  // the higher flush
      {"8d 3c", "Ah 2d", "Ks Kd 8c 5h 2s", 1020, "8d 8c Ks Kd 5h", "Ah 2d Ks Kd 2s"},  // the higher second pair
      {"2c 3d", "4c 5d", "As Kd Qc Jh 9s", 1000, "As Kd Qc Jh 9s", "As Kd Qc Jh 9s"},  // the board plays for both
  };
  const auto sorted = [](std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " against " + c.computer + " on " + c.board);
    HoldemTable t(1000, {1000}, 1, Deal({c.user, c.computer}, c.board));
    t.Start();
    for (int round = 0; round < 4; ++round) t.CallDown();
    t.Finish();
    ASSERT_TRUE(t.table.ended);
    EXPECT_EQ(t.Bankroll(), c.bankroll);
    EXPECT_EQ(t.Chips(1), Money(2000) - c.bankroll);
    // The table lights the same five cards that decided.
    ASSERT_EQ(t.table.showdown.hands.size(), 2U);
    for (const RingShowdownHand& shown : t.table.showdown.hands) {
      const std::vector<int> expected = sorted(Cards(shown.seat == 0 ? c.userBest : c.computerBest));
      EXPECT_EQ(sorted(shown.highlight), expected) << "seat " << shown.seat;
      EXPECT_EQ(sorted(shown.hand.GetListCardID()), expected) << "seat " << shown.seat;
    }
  }
}

TEST(TexasHoldemServer, SplitSharesAreWholeChipsAndTheOddChipGoesToTheFirstWinnerInPotOrder) {
  HoldemTable t(1000, {1000, 1000}, 0, Deal({"2c 3d", "4c 5d", "6c 7d"}, "As Kd Qc Jh 10s"));
  t.stake = 5;
  t.Start();
  t.Act(0, A::CALL);
  t.Act(1, A::FOLD);
  t.Act(2, A::CALL);
  for (int round = 0; round < 3; ++round) t.CallDown();
  t.Finish();
  ASSERT_TRUE(t.table.ended);
  // The main pot of 15 splits 8 and 7, the side pot of 10 five each.
  std::vector<std::pair<int, Money>> shares;
  for (const RingPot& paid : t.table.end.paid)
    shares.emplace_back(paid.winPlayerID, paid.FindPotPlayer(paid.winPlayerID)->stack);
  EXPECT_EQ(shares, (std::vector<std::pair<int, Money>>{{0, 8}, {2, 7}, {0, 5}, {2, 5}}));
  EXPECT_EQ(t.Bankroll(), 1003);
  EXPECT_EQ(t.Chips(2), 1002);
  EXPECT_EQ(t.Chips(1), 995);
}

TEST(TexasHoldemServer, TheBigBlindsOptionHoldsOnlyWhatItsChipsAllow) {
  struct Case {
    const char* name;
    Money bankroll;
    int maxRaise;
    std::vector<std::pair<A, int>> before;  // seats 1 and 2, the user the big blind
    Actions expected;
  };
  const Case cases[] = {
      {"everyone called", 1000, 7, {{A::CALL, 0}, {A::CALL, 0}}, {A::CHECK, A::RAISE}},
      {"everyone called, 5 behind", 25, 7, {{A::CALL, 0}, {A::CALL, 0}}, {A::CHECK}},
      {"after a fold the call is free", 1000, 7, {{A::FOLD, 0}, {A::CALL, 0}}, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}},
      {"a raise beyond the chips", 70, 7, {{A::RAISE, 60}, {A::CALL, 0}}, {A::FOLD, A::CALL}},
      {"the raise cap", 1000, 1, {{A::RAISE, 40}, {A::CALL, 0}}, {A::FOLD, A::CALL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable t(c.bankroll, {1000, 1000}, 1);
    ASSERT_EQ(t.Start(30, c.maxRaise), RingServer::StartResult::Started);
    for (const auto& [action, amount] : c.before) t.Act(t.server->CurrentTurn(), action, amount);
    ASSERT_EQ(t.server->CurrentTurn(), 0);
    EXPECT_EQ(t.Legal(), c.expected);
    // The clock checks when it may, else folds.
    t.timer.Advance(30);
    ASSERT_EQ(t.table.actions.back().seat, 0);
    EXPECT_EQ(t.table.actions.back().action, c.expected.front() == A::CHECK ? A::CHECK : A::FOLD);
  }
  {
    SCOPED_TRACE("below two stakes");
    HoldemTable t(19, {1000}, 0);
    const BankrollLedger books = BankrollLedger::Get();
    EXPECT_EQ(t.Start(), RingServer::StartResult::NotEnoughChips);
    EXPECT_FALSE(t.server->IsGamePlaying());
    EXPECT_EQ(t.Bankroll(), 19);
    EXPECT_EQ(BankrollLedger::Get().stakes, books.stakes);
    EXPECT_TRUE(t.table.turns.empty());
  }
}

TEST(TexasHoldemServer, AnAllInSetsTheLevelFromItsRoundTotal) {
  struct Case {
    const char* name;
    Money bankroll;  // the user is the big blind, facing a raise to 60
    Money level;     // after the all-in
    Money toCall;    // what the raiser then adds; 0: the round is over at once
    Money returned;  // to the raiser
  };
  const Case cases[] = {
      {"20 in and 980 behind: a raise to 1,000", 1000, 1000, 940, 0},
      {"20 in and 30 behind: short of the level", 50, 60, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HoldemTable t(c.bankroll, {5000}, 0);
    t.Start();
    t.Act(1, A::RAISE, 60);
    t.Act(0, A::ALL_IN);
    EXPECT_EQ(t.server->GetPlayer(0).lastAction, A::RAISE);
    EXPECT_EQ(t.table.actions.back().action, A::ALL_IN);
    if (c.toCall > 0) {
      EXPECT_EQ(t.server->GetCurrentRaise(), c.level);
      ASSERT_EQ(t.server->CurrentTurn(), 1);
      EXPECT_EQ(t.table.turns.back().callCost, c.toCall);
      t.Act(1, A::CALL);
    }
    ASSERT_FALSE(t.table.concluded.empty());
    const RingPotPlayer returned = t.table.concluded.front().returned;
    EXPECT_EQ(returned.stack, c.returned);
    EXPECT_EQ(returned.id, c.returned > 0 ? 1 : -1);
    EXPECT_EQ(t.server->PotMoney(), c.bankroll * 2);
  }
}

TEST(TexasHoldemServer, BetsAndRaisesKeepTheirMinimumThenStopAtTheSeatsChips) {
  struct Case {
    A action;  // the user, small blind heads-up: a raise before the flop, a bet on it
    const char* asked;
    const char* roundBet;
    A reported;
  };
  const Case cases[] = {
      {A::RAISE, "25", "30", A::RAISE},  // level 20 plus previous level 10
      {A::RAISE, "1028", "1000", A::ALL_IN},
      {A::BET, "3", "10", A::BET},
      {A::BET, "5000", "980", A::ALL_IN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    HoldemTable t(1000, {5000}, 1);
    t.Start();
    if (c.action == A::BET) t.CallDown();
    t.Act(0, c.action, M(c.asked));
    EXPECT_EQ(t.server->RoundBet(0), M(c.roundBet));
    EXPECT_EQ(t.table.actions.back().action, c.reported);
    const Money before = c.action == A::BET ? Money(20) : Money();
    EXPECT_EQ(t.Bankroll(), Money(1000) - before - M(c.roundBet));
  }
}

TEST(TexasHoldemServer, AComputersCallMeetsAHalfChipLevelExactlyAndTheRoundEndsOnce) {
  HoldemTable t(1000, {1000}, 1);
  int calls = 0;
  for (int hand = 0; hand < 40; ++hand) {
    UserController::GetInstance().BankRoll(1000);
    t.server->SetSeatChips(1, 1000);
    t.table.Clear();
    ASSERT_EQ(t.Start(), RingServer::StartResult::Started);
    ASSERT_EQ(t.server->CurrentTurn(), 0);  // heads-up, the button moves: the user opens
    t.Act(0, A::RAISE, M("100.5"));
    ASSERT_TRUE(t.timer.Fire());  // the computer's own move
    if (t.table.actions.back().action == A::CALL) {
      ++calls;
      EXPECT_EQ(t.table.actions.back().roundBet, M("100.5"));
      ASSERT_EQ(t.table.concluded.size(), 1U);
      EXPECT_EQ(t.server->PotMoney(), M("201"));
      EXPECT_EQ(t.table.nextRounds.size(), 1U);
      EXPECT_EQ(t.server->CurrentRound(), BoardServer::FLOP);
    }
    t.server->RequestStopGame();
    t.server->PlaceButton(1);
  }
  EXPECT_GT(calls, 0);
}

TEST(TexasHoldemServer, ACallJustBeforeTheTimeOutEndsTheTurnAndItsClock) {
  HoldemTable t(1000, {1000}, 0);
  t.Start(15);
  t.Act(1, A::RAISE, 40);
  t.timer.Advance(14.9);
  t.Act(0, A::CALL);
  t.timer.Advance(0.2);
  for (const RingActionResponse& action : t.table.actions) EXPECT_NE(action.action, A::FOLD);
  EXPECT_FALSE(t.server->GetPlayer(0).IsFolded());
  EXPECT_EQ(t.table.concluded.size(), 1U);
  EXPECT_EQ(t.table.nextRounds.size(), 1U);
}

TEST(TexasHoldemServer, FreeChipsMidHandSurviveALostAllInAndRestartDropsTheComputersPendingMove) {
  {
    HoldemTable t(1000, {5000}, 1, Deal({"2c 7d", "Ah Ac"}, "Kd Qs 9h 4c 3d"));
    t.Start();
    Utility::MoveChips(ChipFlow::Gift, 6218);
    t.Act(0, A::ALL_IN);
    t.Act(1, A::CALL);
    t.Finish();
    ASSERT_TRUE(t.table.ended);
    EXPECT_EQ(t.Chips(0), 0);
    EXPECT_EQ(t.Bankroll(), 6218);
    t.Start();
    EXPECT_EQ(t.Chips(0) + t.server->RoundBet(0), 6218);
  }
  {
    HoldemTable t(1000, {1000, 1000}, 1);
    t.Start();
    t.Act(1, A::CALL);
    t.Act(2, A::CALL);
    t.Act(0, A::CHECK);
    t.Act(2, A::CHECK);
    t.Act(0, A::FOLD);
    ASSERT_TRUE(t.timer.Pending());  // seat 1 thinks
    const size_t acted = t.table.actions.size();
    t.server->RequestStopGame();
    EXPECT_FALSE(t.timer.Fire());
    EXPECT_EQ(t.table.actions.size(), acted);
    EXPECT_FALSE(t.server->RequestCheck(1));
    // Nobody is paid: the pot is forfeit, the user's blind included.
    EXPECT_EQ(t.Bankroll(), 980);
    EXPECT_EQ(t.Chips(1), 980);
    EXPECT_EQ(t.Start(), RingServer::StartResult::Started);
  }
}

// The pots are paid the moment the betting ends; a restart after that still pays nobody.
TEST(TexasHoldemServer, ARestartAfterTheBettingCostsTheComputersWhatTheyPutInAndPaysNobody) {
  using P = RingServer::Phase;
  for (const P moment : {P::RunOut, P::Showdown, P::Over}) {
    SCOPED_TRACE(static_cast<int>(moment));
    // Seat 1's aces beat seat 2's kings: played out, seat 1 would take 1,200.
    HoldemTable t(1000, {600, 1500}, 0, Deal({"2c 7d", "Ah Ac", "Kh Kc"}, "Qd Js 9h 4c 3d"));
    bool stopped = false;
    t.table.afterStep = [&] {
      if (stopped || t.server->GetPhase() != moment) return;
      stopped = true;
      t.server->RequestStopGame();
    };
    t.Start();
    t.Act(0, A::FOLD);
    t.Act(1, A::ALL_IN);
    t.Act(2, A::CALL);  // seat 1 is all in and nobody else holds chips: no betting is left
    t.Finish();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(t.server->IsGamePlaying());
    EXPECT_EQ(t.Chips(1), 0);
    EXPECT_EQ(t.Chips(2), 900);
    EXPECT_EQ(t.Bankroll(), 1000);
    // The next hand seats what is left: seat 2 keeps its 900, seat 1 gets a new stack.
    ASSERT_EQ(t.Start(), RingServer::StartResult::Started);
    EXPECT_EQ(t.Chips(2) + t.server->RoundBet(2), 900);
    EXPECT_GE(t.Chips(1) + t.server->RoundBet(1), 700);
  }
}

TEST(TexasHoldemServer, LeavingOnceTheBettingIsOverPaysAtOnceAndOnlyOnce) {
  for (const bool duringShowdown : {true, false}) {
    SCOPED_TRACE(duringShowdown ? "while the hands are shown" : "while the last answer is shown");
    HoldemTable t(1000, {1000}, 1, Deal({"Ah Ac", "2c 7d"}, "Kd Qs 9h 4c 3d"));
    t.Start();
    t.Act(0, A::ALL_IN);
    t.table.holdShowdown = duringShowdown;
    t.table.paused = !duringShowdown;
    const BankrollLedger books = BankrollLedger::Get();
    t.Act(1, A::ALL_IN);  // as deep as the user: its answer is an all-in
    if (duringShowdown) t.Finish();
    EXPECT_EQ(t.server->GetPhase(), duringShowdown ? RingServer::Phase::Showdown : RingServer::Phase::AwaitTurn);
    EXPECT_EQ(t.Bankroll(), 2000);
    t.server.reset();
    EXPECT_EQ(t.Bankroll(), 2000);
    EXPECT_EQ(BankrollLedger::Get().payouts - books.payouts, 2000);
  }
  {
    SCOPED_TRACE("with betting open");
    HoldemTable t(1000, {1000}, 1);
    t.Start();
    const BankrollLedger books = BankrollLedger::Get();
    EXPECT_EQ(t.server->RequestStartGame(2, 10, 30, 0, 7), RingServer::StartResult::HandRunning);
    t.server.reset();
    EXPECT_EQ(t.Bankroll(), 990);
    EXPECT_EQ(BankrollLedger::Get().payouts, books.payouts);
  }
}

}  // namespace
}  // namespace baize
