// The Casino War table played through real taps on a stacked shoe: what each hand leaves in the
// bankroll and what it counts (a surrender nothing but itself), a war the bankroll cannot hold,
// wins booked at the deal surviving a table left before they are shown, the last bets, and the
// table at every window shape through a hand.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "games/baccarat_war/casino_war/war_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/table_kit_hooks.h"
#include "tests/games/baccarat_war/settled_pills.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class WarTableTest : public testing::DrivenTable<WarGameController> {
 protected:
  // The table opens with a last bet of 10 (and a tie bet's, when given, stored in its slot).
  void Reopen(int bankroll = kBankroll, int lastTie = 0) {
    Open(GameType::WAR, bankroll, [lastTie] {
      UserController::GetInstance().LastBet(0, 10);
      if (lastTie > 0) UserController::GetInstance().LastBet(1, lastTie);
    });
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // An ante of 10 and, when asked, a tie bet of 5; then the deal.
  void Bet(bool tie) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (tie) {
      TapWhenShown("enterTie");
      Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipTie");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

TEST_F(WarTableTest, EachHandLeavesTheBankrollAndTheCountsItsRulesSay) {
  struct Case {
    const char* name;
    const char* cards;
    bool tie;
    const char* decision;  // at equal cards
    int bankroll;
    int rounds, wins, losses, ties, surrenders;
  };
  const Case cases[] = {
      {"a higher card, the tie bet lost", "Kh 4s", true, nullptr, 1005, 1, 1, 0, 0, 0},
      {"a lower card", "4s Kh", false, nullptr, 990, 1, 0, 1, 0, 0},
      {"surrender after the tie bet won", "9h 9s", true, "surrender", 1045, 0, 0, 0, 1, 1},
      {"a lost war after the tie bet won", "9h 9s 3c Qd", true, "war", 1030, 1, 0, 1, 1, 0},
      {"a tie after the war: two ties and a win", "9h 9s 5c 5d", true, "war", 1060, 1, 1, 0, 2, 0},
      {"a won war without a tie bet", "2c 2d Ah Kd", false, "war", 1010, 1, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.tie);
    if (c.decision != nullptr) TapWhenShown(c.decision, 60);
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::CasinoWar();
    EXPECT_EQ(stats.GetRound(), c.rounds);
    EXPECT_EQ(stats.GetWin(), c.wins);
    EXPECT_EQ(stats.GetLose(), c.losses);
    EXPECT_EQ(stats.Count("_totalTie"), c.ties);
    EXPECT_EQ(stats.GetSurrenderCount(), c.surrenders);
  }
}

// A surrender ends the round lost even after the tie bet won: the rate prompt is only counted.
// "Both card equal" stands through the surrender until the cards have gone; a won hand asks for
// the rating.
TEST_F(WarTableTest, ASurrenderEndsLostWithTheEqualLabelStandingToTheEnd) {
  struct Case {
    const char* cards;
    const char* decision;
    int asked;
  };
  for (const Case& c : {Case{"9h 9s", "surrender", 0}, Case{"Kh 4s", nullptr, 1}}) {
    SCOPED_TRACE(c.cards);
    Reopen();
    testing::FakeRate rate;
    RatePrompt* const appRate = std::exchange(TableKitHooks::Get().rate, &rate);
    Deal(c.cards);
    Bet(true);
    if (c.decision != nullptr) {
      TapWhenShown(c.decision, 60);
      const engine::Node& label = table_->GetWidgets().userHand->GetNode();
      bool stood = true;
      for (double waited = 0; rate.counted == 0; waited += 0.05) {
        ASSERT_LT(waited, 30) << "the round never ended";
        if (rate.counted == 0 && !label.ActiveInHierarchy()) stood = false;
        Expect("wait 0.05");
      }
      EXPECT_TRUE(stood) << "the label left before the round ended";
    }
    FinishHand();
    Expect("wait 1");
    TableKitHooks::Get().rate = appRate;
    EXPECT_EQ(rate.counted, 1);
    EXPECT_EQ(rate.asked, c.asked);
  }
}

// Nothing left for a second ante at equal cards: War opens the offer and takes nothing, War and
// Surrender stay, and the surrender still returns half the ante.
TEST_F(WarTableTest, AWarTheBankrollCannotHoldTakesNothing) {
  Reopen(10);
  Deal("8c 8h Ac 2c");
  Bet(false);
  TapWhenShown("war", 60);
  const Money staked = BankrollLedger::Get().stakes;
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
  EXPECT_EQ(table_->Server().GetCurrentRound(), WarRound::WarOrSurrender);
  EXPECT_TRUE(table_->GetWidgets().war->GetNode().ActiveInHierarchy()) << "War and Surrender stay";
  const Money before = Bankroll();  // the offer may have brought free chips
  TapWhenShown("surrender");
  FinishHand();
  EXPECT_EQ(Bankroll(), before + 5);
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
}

// The deal books the ante on unequal cards and the tie bet on equal ones; the money panel holds
// them back until shown, and a table left meanwhile has lost nothing.
TEST_F(WarTableTest, WinsBookedAtTheDealSurviveLeavingTheTable) {
  struct Case {
    const char* cards;
    int credited;
  };
  for (const Case& c : {Case{"Kh 4s", 20}, Case{"Jc Jd", 55}}) {
    SCOPED_TRACE(c.cards);
    Reopen();
    Deal(c.cards);
    Bet(true);
    EXPECT_EQ(Bankroll(), Money(kBankroll - 15 + c.credited));
    EXPECT_EQ(Shown(), Money(kBankroll - 15));
    Expect("scene TestScene");
    Expect("wait 2");
    EXPECT_EQ(Bankroll(), Money(kBankroll - 15 + c.credited));
  }
}

// Both spots open on the stored last bet; only the ante is stored, and a hand without a tie bet
// leaves the tie bet's last bet as it was.
TEST_F(WarTableTest, LastBetsOpenOnTheAnteAndOnlyTheAnteIsStored) {
  Reopen(kBankroll, 77);
  Deal("Kh 4s");
  TapWhenShown("lastBet");
  TapWhenShown("okAnte");
  TapWhenShown("enterTie");
  TapWhenShown("lastBet");
  EXPECT_EQ(table_->Flow().Stake(1), Money(10));
  Expect("tap chip5");
  TapWhenShown("deal");
  FinishHand();
  EXPECT_EQ(UserController::GetInstance().LastBet(1), Money(77));

  Deal("Kh 4s");
  Expect("tap chip25");
  TapWhenShown("okAnte");
  TapWhenShown("skipTie");
  FinishHand();
  EXPECT_EQ(UserController::GetInstance().LastBet(0), Money(25));
  TapWhenShown("lastBet");
  TapWhenShown("okAnte");
  TapWhenShown("enterTie");
  TapWhenShown("lastBet");
  EXPECT_EQ(table_->Flow().Stake(1), Money(15)) << "the tie bet last dealt";
}

// Once a hand's main bets are settled, their chips gone home and nothing left on the table, no
// pill names a stake while the cards go to the pile, until the next bet.
TEST_F(WarTableTest, TheMainPillsStayEmptyOnceTheBetsAreSettled) {
  for (const char* cards : {"Kh 4s", "9h 9s 5c 3d"}) {
    SCOPED_TRACE(cards);
    Reopen();
    Deal(cards);
    Bet(true);
    if (std::string_view(cards).size() > 5) TapWhenShown("war", 60);
    const testing::SettledPills seen =
        testing::WatchSettledPills(table_->Flow(), *table_->GetWidgets().chips, {WarChipView::kAnte, WarChipView::kWar},
                                   [this] { Expect("wait 0.05"); });
    ASSERT_TRUE(seen.ended) << "the hand never ended";
    EXPECT_TRUE(seen.settled);
    EXPECT_FALSE(seen.named) << "a pill named its stake once the main bets were settled";
  }
}

TEST_F(WarTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  Deal("9h 9s 5c Kd");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("enterTie");
  Expect("tap chip5");
  TapWhenShown("deal");
  for (double waited = 0; !CanTap("war"); waited += 0.1) {
    ASSERT_LT(waited, 60);
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap war");
  Expect("wait 7");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
