// The Red Dog table played through real taps on a stacked deck: what each round leaves in the
// bankroll and which result it counts, the raise refused below one ante, a credit booked at the
// deal surviving a table left before it is shown, a win shown only when its chips came home, the
// ante a chip remembers, and the table at every window shape through a round.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "games/baccarat_war/red_dog/red_dog_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/user_money_panel.h"
#include "tablekit/wager_slider.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class RedDogTableTest : public testing::DrivenTable<RedDogSceneController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::RED_DOG, bankroll);
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // An ante of 10, then the deal.
  void Bet() {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
  }
  void AwaitRaise() {
    for (double waited = 0; !CanTap("raise"); waited += 0.1) {
      ASSERT_LT(waited, 60) << "the raise offer never came";
      Expect("wait 0.1");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  Money OnTheTable() const {
    return table_->GetWidgets()
        .chips->GetNode()
        .Parent()
        ->Require("stakeLabel")
        .GetComponent<UserMoneyPanel>()
        ->Target();
  }
  bool SpreadRowLit(int spread) const { return table_->GetWidgets().payTable->SpreadRow(spread)->WinLit(); }
};

// Bankroll 1,000, ante 10; a raise of the slider's amount (-1: the deal settles the round).
TEST_F(RedDogTableTest, EachRoundLeavesTheBankrollAndTheResultItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* cards;
    int raise;  // 0: no raise
    int bankroll;
    Counted counted;
  };
  const Case cases[] = {
      {"2h 4c 3s", 10, 1000 - 20 + 120, Win}, {"5h 9c 7s", 0, 1000 - 10 + 30, Win},
      {"7h Jc Js", 5, 1000 - 15, Lose},       {"Kh Ac", -1, 1000, Draw},
      {"8h 8c 8s", -1, 1000 + 110, Win},      {"8h 8c 9s", -1, 1000, Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    Reopen();
    Deal(c.cards);
    Bet();
    if (c.raise >= 0) {
      AwaitRaise();
      EXPECT_EQ(table_->GetWidgets().wager->Amount(), Money(5)) << "the slider opens at half the ante";
      if (c.raise > 0) {
        table_->GetWidgets().wager->ShowAt(c.raise);
        Expect("tap raise");
      } else {
        Expect("tap noRaise");
      }
    }
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::RedDog();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.counted == Win ? 1 : 0);
    EXPECT_EQ(stats.GetDraw(), c.counted == Draw ? 1 : 0);
    EXPECT_EQ(stats.GetLose(), c.counted == Lose ? 1 : 0);
    EXPECT_EQ(stats.Get3CardMatch(), std::string_view(c.cards) == "8h 8c 8s" ? 1 : 0);
    EXPECT_EQ(stats.GetSpreadCount(1), std::string_view(c.cards) == "2h 4c 3s" ? 1 : 0);
  }
}

// After the ante 5 is left: the raise is refused whatever the slider shows (the offer opens and
// the raise stays offered), and the third card still comes without one.
TEST_F(RedDogTableTest, TheRaiseNeedsAWholeAnteAndNoRaiseAlwaysPlays) {
  Reopen(15);
  Deal("5h 9c 7s");
  Bet();
  AwaitRaise();
  table_->GetWidgets().wager->ShowAt(5);
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap raise");
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
  EXPECT_EQ(table_->Server().GetCurrentRound(), RedDogRound::Raise);
  EXPECT_TRUE(table_->IsReady()) << "raise and no raise take taps again";
  table_->OnClickDontRaise();  // under the offer
  FinishHand();
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
  EXPECT_EQ(BankrollLedger::Get().payouts, Money(30)) << "the ante and its 2 to 1, no raise";
}

// A pair's third card is drawn and paid with the deal; the money panel holds the credit back until
// its show, and a table left meanwhile has lost nothing.
TEST_F(RedDogTableTest, ACreditBookedAtTheDealIsShownLateAndSurvivesLeaving) {
  Reopen();
  Deal("8h 8c 8s");
  Bet();
  EXPECT_EQ(Bankroll(), Money(kBankroll + 110));
  EXPECT_EQ(Shown(), Money(kBankroll - 10));
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), Money(kBankroll + 110));
}

// A spread won: while the win stacks lie on the felt the stake stays on its label and the bankroll
// waits for the credit; both settle once the chips went home. The lit row of the spread goes with
// the hand, so the next hand, a pair, shows none.
TEST_F(RedDogTableTest, AWinReachesTheBankrollWhenItsChipsWentHomeAndItsRowGoesWithIt) {
  Reopen();
  Deal("2h 4c 3s");
  Bet();
  AwaitRaise();
  EXPECT_TRUE(SpreadRowLit(1));
  Expect("tap noRaise");
  Expect("wait 5");  // the third card, the banner, the stacks landing
  EXPECT_EQ(Bankroll(), Money(kBankroll + 50));
  EXPECT_EQ(Shown(), Money(kBankroll - 10)) << "the credit shows before its chips came home";
  EXPECT_EQ(OnTheTable(), Money(10)) << "the stake leaves its label before the round ends";
  FinishHand();
  EXPECT_EQ(Shown(), Money(kBankroll + 50));
  EXPECT_EQ(OnTheTable(), Money());
  EXPECT_FALSE(SpreadRowLit(1));
  Deal("8h 8c 9s");
  TapWhenShown("chip25");
  TapWhenShown("okAnte");
  Expect("wait 4");
  EXPECT_FALSE(SpreadRowLit(1)) << "the last hand's row lit through a pair";
}

// Each chip remembers the ante so far: a clear offers it again as the last bet, and it is the one
// stored.
TEST_F(RedDogTableTest, AChipRemembersTheAnteAndAClearOffersItAgain) {
  Reopen();
  Expect("tap chip5");
  Expect("tap chip25");
  Expect("tap clear");
  TapWhenShown("lastBet");
  EXPECT_EQ(table_->Flow().Stake(0), Money(30));
  Expect("scene TestScene");
  EXPECT_EQ(UserController::GetInstance().LastBet(0), Money(30));
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt inside it and clear of the bars.
TEST_F(RedDogTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughARound) {
  Reopen();
  Deal("2h Kc 9s");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("okAnte");
  AwaitRaise();
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap raise");
  Expect("wait 7");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
