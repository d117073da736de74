// The stud table's play-back, headless on stand-in widgets: whole hands played by taps on the
// table's handlers, the computer seats answering for themselves through the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "games/ring/ring_widgets.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "online/anal_manager.h"
#include "online/event_log_file.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/games/ring/fake_ring_view.h"
#include "tests/games/ring/headless_table.h"
#include "tests/games/ring/ring_felt.h"
#include "tests/support/qt_stage.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {

void PrintTo(const Money& money, std::ostream* out) { *out << money.ToString(); }

namespace {

using A = RingAction;
using Phase = RingServer::Phase;
using testing::Script;

const std::vector<int> kQuads = {0, 1, 2, 3, 48};          // A A A A K
const std::vector<int> kFullHouse = {49, 50, 51, 44, 45};  // K K K Q Q
const std::vector<int> kNothing = {4, 9, 14, 19, 27};      // 2 3 4 5 7

std::vector<int> Deal(std::initializer_list<std::vector<int>> hands) {
  std::vector<int> deck;
  for (const auto& hand : hands) deck.insert(deck.end(), hand.begin(), hand.end());
  return deck;
}

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// The analytics events, as parameter and value.
struct RecordedEvents final : AnalyticsSink {
  explicit RecordedEvents(std::vector<std::pair<std::string, std::string>>& into) : events(into) {}
  void LogEvent(std::string_view, std::string_view parameter, std::string_view value) override {
    events.emplace_back(parameter, value);
  }
  std::vector<std::pair<std::string, std::string>>& events;
};

struct Counts {
  int rounds, wins, losses, folds;
  static Counts Now() {
    const StatReporter::BaseStatReporter& r = *StatController::GetReporter(GameType::STUD5);
    return {r.GetRound(), r.GetWin(), r.GetLose(), r.GetFold()};
  }
};

// The stud table on stand-in widgets; `pick` is the user's card to show.
struct StudFelt : testing::RingFelt<Stud5GameController, testing::FakeStudView> {
  StudFelt(const Money& bankroll, std::vector<Money> computers, std::vector<int> deck = {},
           Stud5Variants variant = Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN)
      : RingFelt("Stud5", bankroll, computers, std::move(deck)) {
    view.settings = {10, static_cast<int>(computers.size()) + 1, 30, variant};
    beforeStep = [this] {
      if (view.chooserOpen && pick >= 0)
        table->OnClickChooseCardOpen(Server().GetPlayer(0).hand.GetCardAtIndex(pick).ID());
    };
  }
  int pick = -1;  // the index of the user's card to show; none: the time runs out
};

TEST(Stud5Table, EachHandPaysItsWinnerOnceCountsItsOutcomeAndEndsOnTheBankroll) {
  struct Case {
    const char* name;
    Money bankroll;
    std::vector<Money> computers;
    std::vector<int> deck;
    Script user;
    std::map<int, Script> computerScript;
    std::vector<testing::FakeStudView::Payment> paid;
    Money bankrollAfter;
    Counts counted;  // rounds, wins, losses, folds
    Money biggestWin;
  };
  const std::vector<Case> cases = {
      {"checked down, the user's quads win the antes",
       1000,
       {1000},
       Deal({kQuads, kNothing}),
       {},
       {},
       {{20, 0, {0}}},
       1010,
       {1, 1, 0, 0},
       20},
      {"a called bet lost",
       1000,
       {1000},
       Deal({kNothing, kQuads}),
       {{A::BET, 100}},
       {},
       {{220, 1, {0}}},
       890,
       {1, 0, 1, 0},
       0},
      {"a fold counts a fold and a loss",
       1000,
       {1000},
       Deal({kQuads, kNothing}),
       {{A::FOLD}},
       {},
       {{20, 1, {0}}},
       990,
       {1, 0, 1, 1},
       0},
      // Both pots go to the user: one payment of their sum, the whole of it the biggest win.
      {"main and side pot merged by winner",
       2000,
       {700, 500},
       Deal({kQuads, kFullHouse, kNothing}),
       {{A::BET, 490}, {A::BET, 100}, {A::CALL}},
       {{1, {{A::CALL}, {A::ALL_IN}}}, {2, {{A::ALL_IN}}}},
       {{1900, 0, {0, 1}}},
       3200,
       {1, 1, 0, 0},
       1900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudFelt felt(c.bankroll, c.computers, c.deck);
    felt.user = c.user;
    felt.computers = c.computerScript;
    std::vector<std::pair<std::string, std::string>> events;
    AnalManager::GetInstance().SetSink(std::make_unique<RecordedEvents>(events));
    const Counts before = Counts::Now();
    felt.Play();
    const Counts after = Counts::Now();
    ASSERT_EQ(felt.view.paid.size(), c.paid.size());
    for (size_t i = 0; i < c.paid.size(); ++i) {
      EXPECT_EQ(felt.view.paid[i].amount, c.paid[i].amount);
      EXPECT_EQ(felt.view.paid[i].seat, c.paid[i].seat);
      EXPECT_EQ(felt.view.paid[i].pots, c.paid[i].pots);
    }
    EXPECT_EQ(Bankroll(), c.bankrollAfter);
    EXPECT_EQ(felt.money.displayed, c.bankrollAfter);
    EXPECT_EQ(felt.view.chips[0], c.bankrollAfter);  // the seat's own chips: here the whole bankroll
    EXPECT_EQ(after.rounds - before.rounds, c.counted.rounds);
    EXPECT_EQ(after.wins - before.wins, c.counted.wins);
    EXPECT_EQ(after.losses - before.losses, c.counted.losses);
    EXPECT_EQ(after.folds - before.folds, c.counted.folds);
    EXPECT_EQ(StatController::GetReporter(GameType::STUD5)->GetBiggestWin(), c.biggestWin);
    EXPECT_EQ(felt.roundsEnded, 1);
    EXPECT_TRUE(felt.view.settingsOpen);
    // The hand's start with its pattern, players and turn time, and its end, once each.
    const std::string note = "HongKong Poker_" + std::to_string(c.computers.size() + 1) + "_30";
    EXPECT_EQ(std::count(events.begin(), events.end(), std::pair<std::string, std::string>{"StartGame", note}), 1);
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.first == "RoundTime"; }), 1);
  }
}

const std::vector<int> kFiveEach = Deal({kQuads, kNothing, kFullHouse, {5, 10, 15, 20, 24}, {6, 11, 16, 21, 25}});

TEST(Stud5Table, PlayIsIgnoredDuringAHandAndShortOfTheStakeStartsNothing) {
  {
    StudFelt felt(9, {1000});
    const Money staked = BankrollLedger::Get().stakes;
    felt.table->OnStartGameClick();
    felt.Seconds(1);
    EXPECT_FALSE(felt.table->IsGamePlaying());
    EXPECT_EQ(BankrollLedger::Get().stakes, staked);
    EXPECT_EQ(Counts::Now().rounds, 0);
    bool offered = false;
    for (DialogItem* item : DialogManager::GetInstance().Items()) offered = offered || item->IsOpen();
    EXPECT_TRUE(offered) << "no free-chip offer";
  }
  {
    StudFelt felt(1000, {1000}, Deal({kQuads, kNothing}));
    felt.table->OnStartGameClick();
    // Taps while the panel fades, during the deal, and in the last moments of the hand.
    felt.table->OnStartGameClick();
    felt.Seconds(2);
    felt.table->OnStartGameClick();
    EXPECT_EQ(Bankroll(), 990);
    felt.Play([&felt] { return felt.view.settingsOpen; });
    felt.table->OnStartGameClick();
    felt.Play();
    EXPECT_EQ(Counts::Now().rounds, 1);
    EXPECT_EQ(Bankroll(), 1010);
  }
}

// Chips that arrive mid-hand go to the bankroll at once and to the seat at the next hand; the
// money panel holds a won pot back until it reaches the seat.
TEST(Stud5Table, FreeChipsMidHandReachTheBankrollButNotTheSeatAndAWinShowsWhenItLands) {
  StudFelt felt(2345, {1000, 1000, 1000, 1000}, kFiveEach);
  Money gift;
  Money heldBack = -1;
  felt.Play([&] {
    if (gift == 0 && felt.table->IsUserTurn()) {
      const Money before = Bankroll();
      felt.World().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
      gift = Bankroll() - before;
      EXPECT_GT(gift, 0);
      EXPECT_EQ(felt.money.displayed, gift + 2335);
      EXPECT_EQ(felt.view.chips[0], 2335);
    }
    if (heldBack < 0 && !felt.view.shownHands.empty()) heldBack = Bankroll() - felt.money.displayed;
    return false;
  });
  EXPECT_EQ(heldBack, 50);
  EXPECT_EQ(Bankroll(), gift + 2385);
  EXPECT_EQ(felt.money.displayed, Bankroll());
  EXPECT_EQ(felt.view.chips[0], 2385);  // the seat got only what it won
  // The settings were prepared when the table opened, not again after the hand; chips arriving
  // between hands fit them to the bankroll anew.
  EXPECT_EQ(felt.view.settingsPrepared, 1);
  felt.World().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  EXPECT_EQ(felt.view.settingsPrepared, 2);
  EXPECT_TRUE(felt.view.settingsOpen);
}

TEST(Stud5Table, ClosingWhenNoBettingIsLeftPaysAtOnceAndOnceWhileOpenBettingIsForfeit) {
  struct Case {
    const char* name;
    std::function<bool(StudFelt&)> closeWhen;
    Money bankroll;
  };
  const Case cases[] = {
      {"during the showdown", [](StudFelt& f) { return !f.view.shownHands.empty(); }, 2385},
      {"as the last check is shown",
       [](StudFelt& f) { return f.Server().CurrentRound() == 3 && f.view.bubble.size() == 5; }, 2385},
      {"with betting open", [](StudFelt& f) { return f.Server().CurrentRound() == 1 && f.table->IsUserTurn(); }, 2335},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudFelt felt(2345, {1000, 1000, 1000, 1000}, kFiveEach);
    felt.Play([&] { return c.closeWhen(felt); });
    ASSERT_TRUE(felt.table->IsGamePlaying());
    felt.Close();
    EXPECT_EQ(Bankroll(), c.bankroll);
    felt.Seconds(30);
    EXPECT_EQ(Bankroll(), c.bankroll);
  }
}

TEST(Stud5Table, TheUserShowsTheChosenCardAndTheFifthCardFollowsTheDealPattern) {
  struct Case {
    Stud5Variants variant;
    int pick;  // -1: none, the time runs out
    int shown;
    bool fifthDown;
  };
  const Case cases[] = {
      {Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN, -1, 0, true},
      {Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN, 1, 1, true},
      {Stud5Variants::ONE_DOWN_FOUR_UP, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    StudFelt felt(1000, {1000}, Deal({kQuads, kNothing}), c.variant);
    felt.pick = c.pick;
    felt.Play([&felt] { return felt.view.dealt.size() == 10; });
    const auto& dealt = felt.view.dealt;
    ASSERT_EQ(dealt.size(), 10U);
    // Two passes in seat order, the computer's cards down; then a card a round to each.
    const int order[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    for (size_t i = 0; i < dealt.size(); ++i) {
      EXPECT_EQ(dealt[i].seat, order[i]) << i;
      EXPECT_EQ(dealt[i].card, (dealt[i].seat == 0 ? kQuads : kNothing)[i / 2]) << i;
      const bool down = dealt[i].seat == 1 && (i < 4 || (i >= 8 && c.fifthDown));
      EXPECT_EQ(dealt[i].faceDown, down) << i;
    }
    EXPECT_EQ(felt.view.revealed, kQuads[static_cast<size_t>(c.shown)]);
    EXPECT_EQ(felt.view.darkened.size(), c.fifthDown ? 1U : 0U);
  }
}

TEST(Stud5Table, TheRaisePanelRunsFromTheSmallestBetToTheSeatsChipsAndTakesOneConfirm) {
  StudFelt felt(45, {1000}, Deal({kQuads, kNothing}));
  bool opened = false;
  felt.Play([&] {
    if (opened || !felt.table->IsUserTurn()) return false;
    opened = true;
    felt.table->OnClickAction(A::BET);
    EXPECT_TRUE(felt.view.raiseOpen);
    // Nobody has bet: no smallest raise to count from, so the panel opens at the stake and its
    // amounts are whole big blinds.
    EXPECT_EQ(felt.view.raiseMin, 0);
    EXPECT_EQ(felt.view.raiseMax, 35);
    felt.table->OnClickConfirmBet(35);
    felt.table->OnClickConfirmBet(35);  // a second tap
    EXPECT_EQ(Bankroll(), 0);
    EXPECT_EQ(felt.Server().RoundBet(0), 35);
    return false;
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(Bankroll(), 90);
}

TEST(Stud5Table, APaymentIsTitledByThePotsItComesFrom) {
  const std::pair<std::vector<int>, const char*> cases[] = {
      {{0}, "MAIN POT"},       {{2}, "SIDE POT 2"}, {{0, 1}, "MAIN + SIDE POT"}, {{0, 1, 3}, "MAIN + 2 SIDE POTS"},
      {{1, 2}, "2 SIDE POTS"},
  };
  for (const auto& [pots, title] : cases) EXPECT_EQ(WonPotsTitle(pots), title);
}

// Restart is the ring table's own, offered by hold'em and Omaha after the user's fold; here on a
// stud table that is told to offer it.
TEST(Stud5Table, RestartAfterAFoldDropsTheHandCountsOneLossAndLeavesNothingRunning) {
  struct Case {
    const char* name;
    std::function<bool(StudFelt&)> tapWhen;
    size_t payments;
  };
  const Case cases[] = {
      {"at once", [](StudFelt& f) { return f.view.restartShown; }, 0},
      {"during the last sweep", [](StudFelt& f) { return f.view.restartShown && Counts::Now().losses == 1; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudFelt felt(1000, {1000, 1000}, Deal({kQuads, kNothing, kFullHouse}));
    felt.table->SetRestartAfterFold(true);
    felt.user = {{A::FOLD}};
    felt.Play([&] { return c.tapWhen(felt); });
    ASSERT_TRUE(felt.view.restartShown);
    felt.table->OnClickRestart();
    felt.table->OnClickRestart();
    felt.Seconds(30);  // the cards swept, and nothing of the dropped hand plays on
    EXPECT_FALSE(felt.table->IsGamePlaying());
    const Counts counted = Counts::Now();
    EXPECT_EQ(counted.rounds, 1);
    EXPECT_EQ(counted.folds, 1);
    EXPECT_EQ(counted.losses, 1);
    EXPECT_EQ(felt.roundsEnded, 1);
    EXPECT_EQ(felt.view.paid.size(), c.payments);
    EXPECT_EQ(Bankroll(), 990);
    EXPECT_TRUE(felt.view.settingsOpen);
    felt.user = {};
    felt.Play();
    EXPECT_EQ(Counts::Now().rounds, 2);
    EXPECT_EQ(felt.roundsEnded, 2);
  }
}

}  // namespace
}  // namespace baize
