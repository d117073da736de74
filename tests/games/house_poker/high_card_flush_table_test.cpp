// The High Card Flush table played through real taps on a stacked deck: what each hand leaves in
// the bankroll and which result it counts, the raises a flush allows, a stake or a raise the
// bankroll cannot cover, a booked side-bet win surviving a table left before it is shown, the
// side-bet switches, and the table at every window shape through a hand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/setting_panel.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;
constexpr std::string_view kUnqualified = "8c 7c 5c 2s 4s 3d 6d";
constexpr std::string_view kFourClubs = "2c 5c 8c Tc 4s 6d 7d";

class HighCardFlushTableTest : public testing::DrivenTable<HighCardFlushSceneController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::HIGH_CARD_FLUSH, bankroll);
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // The player's seven and the dealer's, drawn one to each in turn.
  void DealHands(std::string_view user, std::string_view dealer) {
    const std::vector<int> u = testing::Cards(user);
    const std::vector<int> d = testing::Cards(dealer);
    std::vector<int> order;
    for (size_t i = 0; i < u.size(); ++i) {
      order.push_back(u[i]);
      order.push_back(d[i]);
    }
    driver_->GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(order)));
  }
  // An ante of 10, and 5 on each side bet asked for; then the deal.
  void Bet(bool flush, bool straightFlush) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (flush) {
      TapWhenShown("enterFlush");
      Expect("tap chip5");
      TapWhenShown("okFlush");
    } else {
      TapWhenShown("skipFlush");
    }
    if (straightFlush) {
      TapWhenShown("enterStraightFlush");
      Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipStraightFlush");
    }
  }
  void AwaitDecision() {
    for (double waited = 0; !CanTap("fold"); waited += 0.1) {
      ASSERT_LT(waited, 60) << "the decision never came";
      Expect("wait 0.1");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// Bankroll 1,000, ante 10. A dealer who does not qualify pays the ante whatever the hands; a fold
// counts a fold and a loss and keeps what the side bets won.
TEST_F(HighCardFlushTableTest, EachHandLeavesTheBankrollAndTheResultItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* name;
    const char* user;
    std::string_view dealer;
    bool flush, straightFlush;
    const char* decision;
    int bankroll;
    Counted counted;
  };
  const Case cases[] = {
      {"unqualified, 2x", "2h 5h 9h Jh Kh 3s 7d", kUnqualified, false, false, "raise2", 1010, Win},
      {"unqualified over a better dealer", "2h 3h 7s 8s Tc Jc 4d", kUnqualified, false, false, "raise1", 1010, Win},
      {"won 3x with both side bets", "2h 5h 9h Jh Kh Qh 3s", kFourClubs, true, true, "raise3", 1000 + 40 + 375 + 35,
       Win},
      {"beaten", "2h 5h 9h 3s 7s Jc Kd", kFourClubs, false, false, "raise1", 980, Lose},
      {"equal threes", "Ah 9h 5h 2c 3c 4d 6d", "As 9s 5s 7c 8c Td Jd", false, false, "raise1", 1000, Draw},
      {"a fold keeps the flush bet's win", "2h 5h 9h Jh Kh 3s 7d", kUnqualified, true, false, "fold", 1015, Lose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    DealHands(c.user, c.dealer);
    Bet(c.flush, c.straightFlush);
    TapWhenShown(c.decision, 60);
    FinishHand();
    Expect("wait 5");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::HighCardFlush();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.counted == Win ? 1 : 0);
    EXPECT_EQ(stats.GetDraw(), c.counted == Draw ? 1 : 0);
    EXPECT_EQ(stats.GetLose(), c.counted == Lose ? 1 : 0);
    EXPECT_EQ(stats.GetFold(), std::string_view(c.decision) == "fold" ? 1 : 0);
  }
}

// The raises offered follow the flush: one ante below five cards, two with five, three with six.
TEST_F(HighCardFlushTableTest, TheFlushDecidesWhichRaisesAreOffered) {
  struct Case {
    const char* user;
    int highest;
  };
  const Case cases[] = {{"2h 5h 9h Jh 3s 7s Kd", 1}, {"2h 5h 9h Jh Kh 3s 8d", 2}, {"2h 5h 9h Jh Kh Qh 3s", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    Reopen();
    DealHands(c.user, kFourClubs);
    Bet(false, false);
    AwaitDecision();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(CanTap("raise" + std::to_string(n)), n <= c.highest) << n;
  }
}

// Chips and the deal keep a second ante in the bankroll, for the raise; a raise the bankroll no
// longer covers opens the offer and takes nothing, and the smaller raise still goes through.
TEST_F(HighCardFlushTableTest, AStakeOrARaiseTheBankrollCannotCoverTakesNothing) {
  Reopen(19);
  Expect("tap chip5");
  Expect("tap chip5");
  EXPECT_EQ(table_->Flow().Stake(0), Money(5)) << "an ante of 10 would leave no second ante in 19";

  Reopen(25);
  DealHands("2h 5h 9h Jh Kh 3s 7d", kUnqualified);
  Bet(false, false);
  AwaitDecision();
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap raise2");
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "15 left does not cover 20";
  EXPECT_EQ(table_->Server().GetCurrentRound(), HighCardFlushRound::Raise);
  EXPECT_TRUE(table_->IsReady()) << "the raises and the fold take taps again";
  table_->OnClickRaise(1);  // under the offer
  FinishHand();
  EXPECT_EQ(BankrollLedger::Get().stakes, staked + 10);
  EXPECT_EQ(BankrollLedger::Get().payouts, Money(30)) << "the ante paid, the raise returned";
}

// Both side bets are booked at the deal; the balance label holds them back until their show, and
// a table left meanwhile has lost nothing.
TEST_F(HighCardFlushTableTest, BookedWinsAreShownLateAndSurviveLeavingTheTable) {
  Reopen();
  DealHands("2h 3h 4h 5h 9s Jc Kd", kFourClubs);
  Bet(true, true);
  const Money dealt = Money(kBankroll) - 20;
  EXPECT_EQ(Bankroll(), dealt + 15 + 305) << "2 to 1 on four cards, 60 to 1 on the run of four";
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 320);
}

// The side-bet switches are stored under their fixed keys: a switched-off bet is never asked for,
// and a rebet leaves it out though the last hand staked it; with both off the ante deals at once.
TEST_F(HighCardFlushTableTest, ASwitchedOffSideBetIsNeitherAskedNorRebet) {
  Reopen();
  DealHands("2h 5h 9h 3s 7s Jc Kd", kFourClubs);
  Bet(true, true);
  TapWhenShown("fold", 60);
  FinishHand();
  BaseSettingPanel& settings = *table_->GetWidgets().settings;
  settings.OnClickSwitch(TableSwitch::FlushBet);
  EXPECT_FALSE(MyPlayerDataSaver::GetBool("HighCardFlushSettingFlushBet", true));
  DealHands("2h 5h 9h 3s 7s Jc Kd", kFourClubs);
  const Money staked = BankrollLedger::Get().stakes;
  TapWhenShown("rebet");
  AwaitDecision();
  EXPECT_EQ(BankrollLedger::Get().stakes - staked, Money(15)) << "the ante and the straight-flush bet";
  TapWhenShown("fold");
  FinishHand();

  settings.OnClickSwitch(TableSwitch::StraightFlushBet);
  EXPECT_FALSE(MyPlayerDataSaver::GetBool("HighCardFlushSettingStraightFlushBet", true));
  DealHands("2h 5h 9h 3s 7s Jc Kd", kFourClubs);
  Expect("tap chip5");
  TapWhenShown("okAnte");
  AwaitDecision();
  EXPECT_EQ(StatController::HighCardFlush().GetRound(), 3);
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(HighCardFlushTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  DealHands("2h 5h 9h Jh Kh Qh 3s", kFourClubs);
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipFlush");
  TapWhenShown("skipStraightFlush");
  AwaitDecision();
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("raise3");
  Expect("wait 9");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
