#include "games/ring/stud5/stud5_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "games/ring/ring_setting_panel.h"
#include "games/ring/stud5/stud5_settings.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_table.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using A = RingAction;
using Actions = std::vector<A>;

Money M(const char* text) { return Money::Parse(text).value(); }

// A stud table whose seats the test plays itself: every computer wait is replaced by the test's
// own request for that seat, so nothing but the script moves chips.
struct StudTable {
  explicit StudTable(const Money& bankroll, std::vector<Money> computers, std::vector<int> deck = {}) {
    UserController::GetInstance().BankRoll(bankroll);
    for (size_t i = 0; i < computers.size(); ++i) server->SetSeatChips(static_cast<int>(i) + 1, computers[i]);
    server->StackDeck(std::move(deck));
    seats = static_cast<int>(computers.size()) + 1;
  }
  RingServer::StartResult Start(float turn = 30) {
    const auto result = server->RequestStartGame(seats, 10, turn, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
    if (result == RingServer::StartResult::Started) timer.Fire();  // the pause after the shown card
    return result;
  }
  // The seat whose turn it is acts; the table answers at once, so the next turn is open after.
  void Act(int seat, A action, const Money& amount = 0) {
    ASSERT_EQ(server->GetPhase(), RingServer::Phase::Turn);
    ASSERT_EQ(server->CurrentTurn(), seat);
    const bool taken = testing::RequestAction(*server, seat, action, amount);
    ASSERT_TRUE(taken) << "seat " << seat << " action " << static_cast<int>(action);
  }
  // Everyone checks through the current round.
  void CheckAround() {
    const int round = server->CurrentRound();
    while (server->GetPhase() == RingServer::Phase::Turn && server->CurrentRound() == round) {
      Act(server->CurrentTurn(), A::CHECK);
    }
  }
  // Lets the run-out's pause pass and the table reach the end.
  void Finish() {
    while (!table.ended && timer.Fire()) {
    }
  }
  Actions Legal() const { return table.turns.back().actions; }
  Money Chips(int seat) const { return server->GetPlayer(seat).moneyLeft; }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }

  testing::TestWorld world;
  testing::ManualTimer timer;
  std::unique_ptr<Stud5Server> server = std::make_unique<Stud5Server>(*world, &timer);
  testing::HeadlessTable table{*server};
  int seats = 2;
};

// Deals in seat order, five each. Ids: rank index x 4 + suit, the ace at rank index 0.
std::vector<int> Deal(std::initializer_list<std::vector<int>> hands) {
  std::vector<int> deck;
  for (const auto& hand : hands) deck.insert(deck.end(), hand.begin(), hand.end());
  return deck;
}
const std::vector<int> kQuads = {0, 1, 2, 3, 48};          // A A A A K
const std::vector<int> kFullHouse = {49, 50, 51, 44, 45};  // K K K Q Q
const std::vector<int> kNothing = {4, 9, 14, 19, 27};      // 2 3 4 5 7
const std::vector<int> kRoyal = {0, 48, 44, 40, 36};       // spades

TEST(Stud5Server, AnAllInIsAnsweredBeforeTheRoundEndsAndSidePotsPayTheirOwnWinners) {
  StudTable t(2000, {700, 500}, Deal({kNothing, kFullHouse, kQuads}));
  t.Start();
  t.Act(0, A::BET, 490);
  t.Act(1, A::CALL);
  EXPECT_EQ(t.Legal(), (Actions{A::FOLD, A::ALL_IN}));
  t.Act(2, A::ALL_IN);
  ASSERT_EQ(t.table.concluded.size(), 1U);
  EXPECT_EQ(t.server->Pots()[0].Total(), 1500);

  t.Act(0, A::BET, 100);
  t.Act(1, A::ALL_IN);
  // Seat 2 has nothing left; the user still answers the all-in, and cannot raise it.
  EXPECT_EQ(t.Legal(), (Actions{A::FOLD, A::CALL}));
  t.Act(0, A::CALL);
  ASSERT_EQ(t.server->Pots().size(), 2U);
  EXPECT_EQ(t.server->Pots()[0].Total(), 1500);
  EXPECT_EQ(t.server->Pots()[1].Total(), 400);
  EXPECT_TRUE(t.table.concluded.back().bettingOver);
  t.Finish();
  ASSERT_TRUE(t.table.ended);
  EXPECT_EQ(t.table.runOut.size(), 2U);  // the fourth and fifth cards, with no betting
  EXPECT_EQ(t.Chips(0), 1300);
  EXPECT_EQ(t.Chips(1), 400);
  EXPECT_EQ(t.Chips(2), 1500);
  EXPECT_EQ(t.Bankroll(), 1300);
}

TEST(Stud5Server, AnAllInRaisesToItsRoundTotalSoTheCallMatchesItAndNothingReturns) {
  StudTable t(1010, {2010});
  t.Start();
  for (int round = 0; round < 3; ++round) t.CheckAround();
  t.Act(0, A::BET, 100);
  t.Act(1, A::RAISE, 300);
  EXPECT_EQ(t.Legal(), (Actions{A::FOLD, A::CALL, A::RAISE, A::ALL_IN}));
  t.Act(0, A::ALL_IN);
  EXPECT_EQ(t.table.turns.back().currentRaise, 1000);
  EXPECT_EQ(t.table.turns.back().callCost, 700);
  t.Act(1, A::CALL);
  EXPECT_EQ(t.table.concluded.back().returned.id, -1);
  EXPECT_EQ(t.server->PotMoney(), 2020);
}

TEST(Stud5Server, EachPotGoesToTheBetterHandWithKickers) {
  struct Case {
    const char* name;
    std::vector<int> user;
    std::vector<int> computer;
    Money bankroll;  // 1,000 before the ante of 10 and a pot of 20
  };
  const Case cases[] = {
      {"K K A Q 3 beats K K 9 5 2", {48, 49, 34, 19, 4}, {50, 51, 0, 45, 10}, 990},
      {"K K 8 8 2 beats K K 3 3 A", {48, 49, 10, 11, 0}, {50, 51, 28, 29, 6}, 990},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable t(1000, {1000}, Deal({c.user, c.computer}));
    t.Start();
    for (int round = 0; round < 4; ++round) t.CheckAround();
    t.Finish();
    ASSERT_TRUE(t.table.ended);
    EXPECT_EQ(t.Bankroll(), c.bankroll);
    EXPECT_EQ(t.Chips(1), Money(2000) - c.bankroll);
    ASSERT_EQ(t.table.end.potWins.size(), 1U);
  }
}

TEST(Stud5Server, AnExactTieSplitsThePotWithTheOddChipToTheFirstWinnerInPotOrder) {
  // A-h 9-h 5-c 9-d 4-h against 9-s A-c 5-d 4-d 9-c: a pair of nines with A, 5, 4 each.
  const std::vector<int> nines = {3, 35, 17, 34, 15};
  const std::vector<int> sameNines = {32, 1, 18, 14, 33};
  struct Case {
    const char* name;
    std::vector<int> deck;
    bool thirdSeatCallsThenFolds;  // its bet of 15 in the pot: 75 in all, an odd one to divide
    Money userShare;
    Money computerShare;
  };
  const Case cases[] = {
      {"the two pairs of nines", Deal({nines, sameNines}), false, 10, 10},
      {"A K 9 5 3 each", Deal({{0, 49, 34, 19, 8}, {1, 48, 32, 17, 10}}), false, 10, 10},
      {"a full house folded, 75 between the nines", Deal({nines, sameNines, kFullHouse}), true, 38, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable t(1000, c.thirdSeatCallsThenFolds ? std::vector<Money>{1000, 1000} : std::vector<Money>{1000}, c.deck);
    t.Start();
    if (c.thirdSeatCallsThenFolds) {
      t.Act(0, A::BET, 15);
      t.Act(1, A::CALL);
      t.Act(2, A::CALL);
      t.Act(0, A::CHECK);
      t.Act(1, A::CHECK);
      t.Act(2, A::FOLD);
    }
    while (t.server->GetPhase() == RingServer::Phase::Turn) t.CheckAround();
    t.Finish();
    ASSERT_TRUE(t.table.ended);
    const Money putIn = c.thirdSeatCallsThenFolds ? 25 : 10;
    EXPECT_EQ(t.table.end.userWin, c.userShare);
    EXPECT_EQ(t.Bankroll(), Money(1000) - putIn + c.userShare);
    EXPECT_EQ(t.Chips(1), Money(1000) - putIn + c.computerShare);
    ASSERT_EQ(t.table.end.potWins.size(), 2U);
    EXPECT_EQ(t.table.end.potWins[0].winPlayerID, 0);
    EXPECT_EQ(t.table.end.potWins[1].winPlayerID, 1);
    const BankrollLedger& books = BankrollLedger::Get();
    EXPECT_EQ(books.payouts - books.stakes, c.userShare - putIn);
  }
}

TEST(Stud5Server, HalfChipStacksAreCalledAndPaidExactly) {
  StudTable t(M("110.5"), {700, 900}, Deal({kRoyal}));
  t.Start();
  EXPECT_EQ(t.table.turns.back().maximumAmount, M("100.5"));
  t.Act(0, A::BET, M("100.5"));
  EXPECT_EQ(t.table.actions.back().action, A::ALL_IN);
  t.Act(1, A::CALL);
  t.Act(2, A::CALL);
  EXPECT_EQ(t.table.actions[1].roundBet, M("100.5"));
  EXPECT_EQ(t.table.actions[2].roundBet, M("100.5"));
  for (int round = 1; round < 4; ++round) t.CheckAround();
  t.Finish();
  ASSERT_TRUE(t.table.ended);
  int asked = 0;
  for (const RingActionResponse& a : t.table.actions) asked += a.action == A::CALL ? 1 : 0;
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(t.table.end.userWin, M("331.5"));
  EXPECT_EQ(t.Bankroll(), M("331.5"));
}

TEST(Stud5Server, TheBankrollOnlyGainsAndLosesWhatTheSeatDoesAndLeavingDuringTheShowdownLosesNothing) {
  {
    StudTable t(2345, {1000, 1000, 1000, 1000}, Deal({kRoyal}));
    t.Start();
    Utility::MoveChips(ChipFlow::Gift, 6218);  // free chips mid-hand: they wait for the next hand
    for (int round = 0; round < 4; ++round) t.CheckAround();
    t.Finish();
    EXPECT_EQ(t.Bankroll(), 8603);
    EXPECT_EQ(t.Chips(0), 2385);
  }
  // The table closes while the hands are shown, or while the round's last check is.
  for (const bool duringShowdown : {true, false}) {
    SCOPED_TRACE(duringShowdown);
    StudTable t(2345, {1000, 1000, 1000, 1000}, Deal({kRoyal}));
    t.Start();
    for (int round = 0; round < 3; ++round) t.CheckAround();
    for (int seat = 0; seat < 4; ++seat) t.Act(seat, A::CHECK);
    const BankrollLedger books = BankrollLedger::Get();
    t.table.holdShowdown = duringShowdown;
    t.table.paused = !duringShowdown;
    t.Act(4, A::CHECK);
    EXPECT_EQ(t.server->GetPhase(), duringShowdown ? RingServer::Phase::Showdown : RingServer::Phase::AwaitTurn);
    // Booked as the betting ended: a killed app, which closes nothing, has been paid too.
    EXPECT_EQ(t.Bankroll(), 2385);
    t.server.reset();
    EXPECT_EQ(t.Bankroll(), 2385);
    EXPECT_EQ(BankrollLedger::Get().payouts - books.payouts, 50);
  }
  {
    // With betting still open, leaving forfeits the ante and pays nothing.
    StudTable t(2345, {1000});
    t.Start();
    const BankrollLedger books = BankrollLedger::Get();
    t.server.reset();
    EXPECT_EQ(t.Bankroll(), 2335);
    EXPECT_EQ(BankrollLedger::Get().payouts, books.payouts);
  }
  {
    StudTable t(9, {1000});
    const BankrollLedger books = BankrollLedger::Get();
    EXPECT_EQ(t.Start(), RingServer::StartResult::NotEnoughChips);
    EXPECT_EQ(t.Bankroll(), 9);
    EXPECT_EQ(BankrollLedger::Get().stakes, books.stakes);
    EXPECT_FALSE(t.server->IsGamePlaying());
  }
  {
    StudTable t(100, {1000});
    t.Start();
    EXPECT_EQ(t.server->RequestStartGame(2, 10, 30, Stud5Variants::ONE_DOWN_FOUR_UP),
              RingServer::StartResult::HandRunning);
    EXPECT_EQ(t.Bankroll(), 90);
  }
}

TEST(Stud5Server, BetsAndRaisesKeepTheirMinimumThenStopAtTheSeatsChips) {
  struct Case {
    const char* bankroll;
    A action;  // a raise follows the computer's bet of 20
    const char* asked;
    const char* roundBet;
    A reported;
  };
  const Case cases[] = {
      {"14", A::BET, "9", "4", A::ALL_IN},
      {"110", A::BET, "3", "10", A::BET},
      {"16777239", A::BET, "16777219", "16777219", A::BET},
      {"110", A::RAISE, "25", "30", A::RAISE},
      {"110", A::RAISE, "5000", "100", A::ALL_IN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bankroll) + " " + c.asked);
    StudTable t(M(c.bankroll), {1000});
    t.Start();
    if (c.action == A::RAISE) {
      t.Act(0, A::CHECK);
      t.Act(1, A::BET, 20);
    }
    t.Act(0, c.action, M(c.asked));
    EXPECT_EQ(t.server->RoundBet(0), M(c.roundBet));
    EXPECT_EQ(t.table.actions.back().action, c.reported);
    EXPECT_EQ(t.Bankroll(), M(c.bankroll) - 10 - M(c.roundBet));
  }
}

TEST(Stud5Server, LegalActionsFollowTheLevelsTheRaiseCapAndTheChips) {
  struct Case {
    const char* name;
    std::vector<Money> computers;
    int rounds;                             // checked through first
    std::vector<std::pair<A, int>> script;  // the seats in turn order
    Actions expected;
  };
  const Case cases[] = {
      {"opening", {1000}, 0, {}, {A::FOLD, A::CHECK, A::BET}},
      {"facing a bet", {1000}, 1, {{A::CHECK, 0}, {A::BET, 20}}, {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}},
      {"after the round's raise", {1000, 1000}, 1, {{A::BET, 20}, {A::RAISE, 40}}, {A::FOLD, A::CALL}},
      {"the last round has no cap",
       {1000, 1000},
       3,
       {{A::BET, 20}, {A::RAISE, 40}},
       {A::FOLD, A::CALL, A::RAISE, A::ALL_IN}},
      {"chips equal to the level: no call", {1000}, 0, {{A::CHECK, 0}, {A::BET, 990}}, {A::FOLD, A::ALL_IN}},
      // 400 chips and 100 in face a level of 450: the call costs 350, a raise would need 550.
      {"a call counts the round bet", {510}, 0, {{A::CHECK, 0}, {A::BET, 100}, {A::RAISE, 450}}, {A::FOLD, A::CALL}},
      {"no raise when no one else has chips", {510}, 0, {{A::CHECK, 0}, {A::BET, 500}}, {A::FOLD, A::CALL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable t(1000, c.computers);
    t.Start();
    for (int round = 0; round < c.rounds; ++round) t.CheckAround();
    for (const auto& [action, amount] : c.script) t.Act(t.server->CurrentTurn(), action, amount);
    EXPECT_EQ(t.Legal(), c.expected);
  }
}

TEST(Stud5Server, TheTimeOutBelongsToItsTurn) {
  {
    StudTable t(1000, {1000});
    t.Start(10);
    t.timer.Advance(9.9);
    EXPECT_TRUE(t.table.actions.empty());
    t.timer.Advance(0.1);
    ASSERT_EQ(t.table.actions.size(), 1U);
    EXPECT_EQ(t.table.actions[0].action, A::CHECK);
    t.Act(1, A::BET, 20);
    t.timer.Advance(10);
    EXPECT_EQ(t.table.actions.back().action, A::FOLD);
    EXPECT_TRUE(t.server->GetPlayer(0).IsFolded());
  }
  {
    StudTable t(1000, {1000});
    t.Start(10);
    t.Act(0, A::CHECK);
    t.Act(1, A::BET, 20);
    t.timer.Advance(9.9);
    t.Act(0, A::CALL);
    const size_t userActions = t.table.actions.size();
    t.timer.Advance(0.2);  // the next round's turn has its own ten seconds
    EXPECT_EQ(t.table.actions.size(), userActions);
    EXPECT_FALSE(t.server->GetPlayer(0).IsFolded());
    EXPECT_EQ(t.server->CurrentRound(), 1);
  }
}

TEST(Stud5Server, AStoppedHandDropsItsComputersPendingMove) {
  StudTable t(1000, {1000});
  t.Start();
  t.Act(0, A::CHECK);
  ASSERT_TRUE(t.timer.Pending());  // the computer thinks
  t.server->RequestStopGame();
  EXPECT_FALSE(t.timer.Fire());
  EXPECT_EQ(t.table.actions.size(), 1U);
  EXPECT_FALSE(t.server->IsGamePlaying());
  EXPECT_FALSE(t.server->RequestCheck(1));
}

TEST(Stud5Server, ShownCardOpensOnceAndTheHandKeepsItsOrder) {
  StudTable t(1000, {1000}, Deal({kNothing}));
  t.server->RequestStartGame(2, 10, 30, Stud5Variants::ONE_DOWN_FOUR_UP);
  ASSERT_EQ(t.server->GetPhase(), RingServer::Phase::AwaitTurn);  // the table opened card 0
  t.server->RequestOpenCard(kNothing[1]);
  EXPECT_EQ(t.server->GetPlayer(0).hand.GetListCardID(), kNothing);
  t.timer.Fire();
  EXPECT_EQ(t.table.turns.size(), 1U);
  t.server->HandleNextTurn();  // a second call opens no second turn
  EXPECT_EQ(t.table.turns.size(), 1U);
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

TEST(Stud5Server, ComputerStacksCarryOverUnlessShortAndSeatsFollowThePlayerCount) {
  StudTable t(1000, {490, 500, M("2000.5"), 700});
  t.Start();
  // 49 stakes get a new stack of 70 to 173 stakes; 50 and more carry over. The ante is in.
  const Money renewed = t.Chips(1) + 10;
  EXPECT_TRUE(renewed >= 700 && renewed <= 1730 && (renewed / 10).Truncate(0) * 10 == renewed) << renewed.ToString();
  EXPECT_EQ(t.Chips(2), 490);
  EXPECT_EQ(t.Chips(3), M("1990.5"));
  std::vector<int> dealt;
  for (const RingPlayer& player : t.server->Players()) {
    const std::vector<int> ids = player.hand.GetListCardID();
    dealt.insert(dealt.end(), ids.begin(), ids.end());
  }
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(std::unique(dealt.begin(), dealt.end()) - dealt.begin(), 25);

  t.server->RequestStopGame();
  t.seats = 3;
  t.Start();
  ASSERT_EQ(t.server->Players().size(), 3U);
  EXPECT_EQ(t.Chips(1), renewed - 20);
  t.server->RequestStopGame();
  t.seats = 5;
  t.Start();
  ASSERT_EQ(t.server->Players().size(), 5U);
  EXPECT_EQ(t.server->GetPlayer(4).name, GameSetting::LIST_PLAYER_NAME[4]);
  EXPECT_GE(t.Chips(3), 690);
  EXPECT_TRUE(t.server->GetPlayer(0).name.empty());
}

TEST(Stud5Server, FreeChipsGoToTheBankrollAndReachTheSeatAtTheNextHand) {
  StudTable t(1000, {1000});
  t.Start();
  t.server->RequestGetMoneyAfterWatchAds(0);
  EXPECT_EQ(t.Bankroll(), 990 + 2000 + 3109);
  EXPECT_EQ(t.Chips(0), 990);
  t.server->RequestStopGame();
  t.Start();
  EXPECT_EQ(t.Chips(0), 990 + 5109 - 10);
}

TEST(RingPots, MergingByWinnerKeepsEachWinnersFirstPotWithAllItWasPaid) {
  const auto pot = [](int winner, std::vector<RingPotPlayer> entries) {
    RingPot made;
    made.players = std::move(entries);
    made.winPlayerID = winner;
    return made;
  };
  const std::vector<RingPot> merged =
      MergePotEndGame({pot(1, {{0, 30}, {1, 300}}), pot(2, {{1, 40}, {2, 400}}), pot(1, {{1, 50}, {2, 60}})});
  ASSERT_EQ(merged.size(), 2U);
  EXPECT_EQ(merged[0].winPlayerID, 1);
  EXPECT_EQ(merged[0].FindPotPlayer(1)->stack, 350);
  EXPECT_EQ(merged[0].FindPotPlayer(0)->stack, 30);
  EXPECT_EQ(merged[1].FindPotPlayer(2)->stack, 400);
  // An unpaid pot and an absent seat both read the first entry.
  RingPot unpaid = pot(-1, {{3, 7}, {4, 8}});
  EXPECT_EQ(unpaid.GetWinPlayer().id, 3);
  EXPECT_EQ(unpaid.GetPotPlayer(9).id, 3);
  EXPECT_TRUE(RingPot{}.ContainAllPlayerInThisPot({}));
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

TEST(Stud5Server, OnTheWorldsDelayedCallsTheComputersThinkAndTheUsersClockRuns) {
  testing::TestWorld world;
  UserController::GetInstance().BankRoll(1000);
  Stud5Server server(*world);
  testing::HeadlessTable table(server);
  ASSERT_EQ(server.RequestStartGame(2, 10, 10, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN),
            RingServer::StartResult::Started);
  world->StepSeconds(0.9);
  EXPECT_TRUE(table.turns.empty());
  world->StepSeconds(0.2);
  ASSERT_EQ(table.turns.size(), 1U);
  world->StepSeconds(9.8);
  EXPECT_TRUE(table.actions.empty());
  world->StepSeconds(0.3);  // the user's ten seconds are up: a check
  ASSERT_FALSE(table.actions.empty());
  EXPECT_EQ(table.actions[0].action, RingAction::CHECK);
  world->StepSeconds(4);  // the computer has thought and acted
  ASSERT_GE(table.actions.size(), 2U);
  EXPECT_EQ(table.actions[1].seat, 1);
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

TEST(Stud5Settings, StoredChoicesReadWithinTheirRangesAndTheStakeFitsTheBankroll) {
  testing::TestWorld world;
  EXPECT_EQ(Stud5Settings::Load().stake, 10);
  EXPECT_EQ(Stud5Settings::Load().playerCount, 5);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5PlayerCount, 7);  // stored by the hold'em table
  MyPlayerDataSaver::SetInt(PlayerPrefKey::Stud5Variants, 2);
  MyPlayerDataSaver::SetLong(PlayerPrefKey::Stud5Stake, 5'000'000'000);
  const Stud5Settings read = Stud5Settings::Load();
  EXPECT_EQ(read.playerCount, 5);
  EXPECT_EQ(read.variant, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
  EXPECT_EQ(read.stake, 700);
  Stud5Settings{20, 3, 12, Stud5Variants::ONE_DOWN_FOUR_UP}.Save();
  EXPECT_EQ(Stud5Settings::Load().variant, Stud5Variants::ONE_DOWN_FOUR_UP);
  EXPECT_EQ(Stud5Settings::Load().turnDuration, 12);

  EXPECT_EQ(FitRingStake(10, 2000), 10);
  EXPECT_EQ(FitRingStake(11, 2000), 9);
  EXPECT_EQ(FitRingStake(700, 1'000'000), 700);
  EXPECT_EQ(FitRingStake(10, 150), std::nullopt);
}

}  // namespace
}  // namespace baize

namespace baize {
namespace {

// A restart after the user's fold stops the hand. When that fold ended the betting, the pots were
// paid as it was taken, and stay paid, once; otherwise nobody is paid and only the computers lose
// what they put in. Either way the next hand starts on the stacks as they stand.
TEST(Stud5Server, AStopAfterTheUsersFoldPaysNothingTwiceAndTakesBackWhatTheComputersWerePaid) {
  struct Case {
    const char* name;
    std::vector<Money> computers;
    std::vector<std::pair<int, A>> script;  // seat, action; a bet is of 20
    std::vector<Money> chips;               // after the stop, the user's first
  };
  const Case cases[] = {
      // Paid the antes as the betting ended, seat 1 gives them back: it is left its own ante short.
      {"the fold ends the betting", {1000}, {{0, A::CHECK}, {1, A::BET}, {0, A::FOLD}}, {990, 990}},
      {"two computers play on", {1000, 1000}, {{0, A::FOLD}, {1, A::BET}, {2, A::CALL}}, {990, 970, 970}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudTable t(1000, c.computers);
    t.Start();
    for (size_t i = 0; i < c.script.size(); ++i) {
      // The last answer is still on the table's screen when the stop comes.
      t.table.paused = i + 1 == c.script.size();
      t.Act(c.script[i].first, c.script[i].second, 20);
    }
    const BankrollLedger books = BankrollLedger::Get();
    t.server->RequestStopGame();
    // What the dropped play-back would still have asked for, and the table closing after.
    t.server->HandleNextTurn();
    t.server->RequestNextRound();
    t.server->HandleEndGame();
    t.server->Leave();
    EXPECT_FALSE(t.timer.Fire());
    EXPECT_FALSE(t.server->IsGamePlaying());
    EXPECT_EQ(BankrollLedger::Get().payouts, books.payouts);
    for (size_t seat = 0; seat < c.chips.size(); ++seat) EXPECT_EQ(t.Chips(static_cast<int>(seat)), c.chips[seat]);
    EXPECT_EQ(t.Bankroll(), c.chips[0]);

    t.table.paused = false;
    ASSERT_EQ(t.Start(), RingServer::StartResult::Started);
    for (size_t seat = 0; seat < c.chips.size(); ++seat) {
      EXPECT_EQ(t.Chips(static_cast<int>(seat)), c.chips[seat] - 10);
    }
  }
}

// The engine under a computer whose move the test sets: what the server makes of the amount a
// computer's rules come to.
class SetMoveServer final : public RingServer {
 public:
  using Move = ComputerMove;
  SetMoveServer(engine::World& world, RingTimer* timer) : RingServer(world, Stud5Server::Rules(), timer) {}
  StartResult Start() {
    const StartResult result = StartHand(2, 10, 30);
    TakeAntes();
    OpenBetting();
    return result;
  }
  ComputerMove next;

 private:
  std::vector<RingComputerCharacter> DrawCharacters(int playerCount) override {
    return std::vector<RingComputerCharacter>(static_cast<size_t>(playerCount));
  }
  RingRoundCards RoundCards(int /*round*/, bool /*runOut*/) override { return {}; }
  CardHand ShowdownHand(int seat) const override {
    CardHand hand = GetPlayer(seat).hand;
    CardHandRanker::CalculateHandRank(hand);
    return hand;
  }
  ComputerMove ChooseComputerMove(const RingComputerTurn& /*turn*/) override { return next; }
};

struct Recorder final : RingListener {
  void OnResponse(RingTurnResponse) override {}
  void OnResponse(RingActionResponse r) override { actions.push_back(r); }
  void OnResponse(RingConcludeRoundResponse) override {}
  void OnResponse(RingRoundCards) override {}
  void OnResponse(RingShowdownResponse) override {}
  void OnResponse(RingEndGameResponse) override {}
  void OnResponse(RingEmoticonResponse) override {}
  void OnResponse(RingRefillResponse) override {}
  std::vector<RingActionResponse> actions;
};

TEST(RingServer, AComputersBetIsRoundedHalfToEvenKeptAtItsMinimumAndCappedAtItsChips) {
  struct Case {
    const char* name;
    Money userBetFirst;        // in the first round, which the computer calls; 0: both check
    SetMoveServer::Move move;  // the computer's, opening the second round after the user's check
    Money roundBet;
    A reported;
  };
  const Case cases[] = {
      {"4 chips bet 9.1", 986, {A::BET, M("9.1"), 1}, 4, A::ALL_IN},
      {"a half to even", 0, {A::BET, M("160.5"), 1}, 160, A::BET},
      {"and up to even", 0, {A::BET, M("161.5"), 1}, 162, A::BET},
      {"below the stake", 0, {A::BET, 3, 1}, 10, A::BET},
      {"a fold where a check is free", 0, {A::FOLD, 0, 1}, 0, A::CHECK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    testing::ManualTimer timer;
    UserController::GetInstance().BankRoll(1000);
    SetMoveServer server(*world, &timer);
    Recorder recorder;
    server.SetListener(&recorder);
    server.SetSeatChips(1, 1000);
    ASSERT_EQ(server.Start(), RingServer::StartResult::Started);
    server.next = {c.userBetFirst > 0 ? A::CALL : A::CHECK, 0, 1};
    server.HandleNextTurn();
    ASSERT_TRUE(c.userBetFirst > 0 ? server.RequestBet(0, c.userBetFirst) : server.RequestCheck(0));
    server.HandleNextTurn();
    ASSERT_TRUE(timer.Fire());
    server.HandleNextTurn();
    server.RequestNextRound();
    ASSERT_EQ(server.CurrentRound(), 1);
    server.next = c.move;
    server.HandleNextTurn();
    ASSERT_TRUE(server.RequestCheck(0));
    server.HandleNextTurn();
    ASSERT_TRUE(timer.Fire());
    EXPECT_EQ(recorder.actions.back().seat, 1);
    EXPECT_EQ(recorder.actions.back().action, c.reported);
    EXPECT_EQ(server.RoundBet(1), c.roundBet);
  }
}

}  // namespace
}  // namespace baize
