// The Crazy Four Poker table played through real taps on a stacked deck: what each hand leaves in
// the bankroll, which result it counts and the biggest win it offers the statistics (a fold only
// its side bets' winnings), a raise the bankroll cannot cover, a booked win surviving a table left
// before it is shown, the Queen Up switch, and the table at every window shape through a hand.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"
#include "games/house_poker/crazy_four/crazy_four_views.h"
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

class CrazyFourTableTest : public testing::DrivenTable<CrazyFourPokerSceneController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::CRAZY_FOUR, bankroll);
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // The next deal: the player's five and the dealer's five as the server draws them, one each in
  // turn, then the six-card card.
  void DealHands(std::string_view user, std::string_view dealer, std::string_view sixth = "") {
    std::string order;
    for (size_t i = 0; i < 5; ++i) {
      order += std::string(user.substr(3 * i, 2)) + " " + std::string(dealer.substr(3 * i, 2)) + " ";
    }
    Deal(order + std::string(sixth));
  }
  // An ante of 10 (and the super bonus beside it), Queen Up and the six-card bonus of 5 when asked.
  void Bet(bool queenUp, bool sixCard) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (queenUp) {
      TapWhenShown("enterQueenUp");
      Expect("tap chip5");
      TapWhenShown("okQueenUp");
    } else {
      TapWhenShown("skipQueenUp");
    }
    if (sixCard) {
      TapWhenShown("enterSixCard");
      Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipSixCard");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// Bankroll 1,000, ante 10, the jackpot fee of 2; no hand wins the jackpot, whose prize waits for a tap.
TEST_F(CrazyFourTableTest, EachHandLeavesTheBankrollTheResultAndTheBiggestWinItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* name;
    const char* user;
    const char* dealer;
    bool queenUp, sixCard;
    const char* decision;
    int bankroll;
    Counted counted;
    int biggestWin;
    const char* sixth = "";
  };
  const Case cases[] = {
      {"a straight flush raised 3x", "5h 6h 7h 8h Ks", "Ac Jh 9d 5c 3s", false, false, "raise3", 1188, Win, 240},
      {"A-2-3-4 beaten by K-Q-J-10", "As 2d 3c 4h 9s", "Kc Qd Jh Ts 5c", false, false, "raise1", 988, Lose, 10},
      {"a pair against a queen high", "9s 9h 5d 3c 2s", "Qs Jh 8d 5c 4s", false, false, "raise1", 1008, Win, 30},
      {"a tie below a straight", "Ks 9h 5d 3c 2s", "Kc 9d 5h 3s 2d", false, false, "raise1", 998, Draw, 0},
      {"a flush folded keeps Queen Up", "2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c", true, false, "fold", 998, Lose, 20},
      {"a fold against an unqualified dealer wins nothing", "Js 9h 6d 3c 2s", "Qs Th 8d 5c 4s", false, false, "fold",
       978, Lose, 0},
      {"a fold with a six-card flush", "2h 7h 9h Jh 4s", "Kc Qd 8h 5s 3c", false, true, "fold", 1053, Lose, 75, "Kh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    DealHands(c.user, c.dealer, c.sixth);
    Bet(c.queenUp, c.sixCard);
    TapWhenShown(c.decision);
    FinishHand();
    Expect("wait 5");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::CrazyFour();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.counted == Win ? 1 : 0);
    EXPECT_EQ(stats.GetDraw(), c.counted == Draw ? 1 : 0);
    EXPECT_EQ(stats.GetLose(), c.counted == Lose ? 1 : 0);
    EXPECT_EQ(stats.GetFold(), std::string_view(c.decision) == "fold" ? 1 : 0);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggestWin));
  }
}

// Kings offer one raise of one ante; aces up offer the 3x raise as the gold one.
TEST_F(CrazyFourTableTest, TheThreeTimesRaiseShowsOnlyWithAcesUp) {
  struct Case {
    const char* user;
    bool threeTimes;
  };
  for (const Case& c : {Case{"Ks Kh 9d 4c 2s", false}, Case{"As Ah 9d 4c 2s", true}}) {
    SCOPED_TRACE(c.user);
    Reopen();
    DealHands(c.user, "Qc Jc 8s 6d 3h");
    Bet(false, false);
    for (double waited = 0; !CanTap("raise1"); waited += 0.1) {
      ASSERT_LT(waited, 40) << "the decision never came";
      Expect("wait 0.1");
    }
    EXPECT_EQ(CanTap("raise3"), c.threeTimes);
    EXPECT_TRUE(CanTap("fold"));
  }
}

// An ante of 5,000 that the deal leaves nothing beyond: the raise is refused (the offer opens
// instead) and takes nothing, and the decision stays; the fold then takes nothing more.
TEST_F(CrazyFourTableTest, ARaiseTheBankrollCannotCoverTakesNothing) {
  Reopen(10'002);
  DealHands("Ks Kh 9d 4c 2s", "Qc Jc 8s 6d 3h");
  Expect("tap chip5000");
  TapWhenShown("okAnte");
  TapWhenShown("skipQueenUp");
  TapWhenShown("skipSixCard");
  TapWhenShown("raise1");
  const Money staked = BankrollLedger::Get().stakes;
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "no raise was taken";
  EXPECT_EQ(table_->Server().GetCurrentRound(), CrazyFourPokerRound::Raise) << "the decision still waits";
  EXPECT_TRUE(table_->IsReady()) << "raise and fold take taps again";
  EXPECT_EQ(table_->Flow().OnTable(), Money(10'000));
  table_->OnClickFold();  // under the offer
  FinishHand();
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "the fold took nothing";
  EXPECT_EQ(StatController::CrazyFour().GetLose(), 1);
}

// The win banner counts what the main bets bring back, stakes and winnings: against a dealer who
// qualifies both bets twice, against one who does not the ante once and the play bet twice.
TEST_F(CrazyFourTableTest, TheWinBannerCountsStakesAndWinnings) {
  const struct {
    const char* user;
    const char* dealer;
    const char* decision;
    const char* banner;
  } cases[] = {
      {"5h 6h 7h 8h Ks", "Ac Jh 9d 5c 3s", "raise3", "winText=+80"},
      {"9s 9h 5d 3c 2s", "Qs Jh 8d 5c 4s", "raise1", "winText=+30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.banner);
    Reopen();
    DealHands(c.user, c.dealer);
    Bet(false, false);
    TapWhenShown(c.decision);
    bool seen = false;
    for (double waited = 0; !seen && waited < 30; waited += 0.1) {
      seen = driver_->Execute("texts").find(c.banner) != std::string::npos;
      Expect("wait 0.1");
    }
    EXPECT_TRUE(seen);
  }
}

// Queen Up is booked at the deal; the balance label holds it back until its show, and a table
// left meanwhile has lost nothing.
TEST_F(CrazyFourTableTest, ABookedWinIsShownLateAndSurvivesLeavingTheTable) {
  Reopen();
  DealHands("5h 6h 7h 8h Ks", "Ac Jh 9d 5c 3s");
  Bet(true, false);
  const Money dealt = Money(kBankroll) - 2 - 20 - 5;
  EXPECT_EQ(Bankroll(), dealt + 205) << "40 to 1 on Queen Up";
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 205);
}

// The Queen Up switch is stored under its fixed key, and the flow then asks only for the six-card
// bonus; a rebet drops the Queen Up stake.
TEST_F(CrazyFourTableTest, TheQueenUpSwitchHoldsAcrossARestart) {
  Reopen();
  BaseSettingPanel& settings = *table_->GetWidgets().settings;
  settings.OnClickSwitch(TableSwitch::QueenUpBet);
  EXPECT_FALSE(MyPlayerDataSaver::GetBool("CrazyFourPokerQueenUpOption", true));
  Expect("open CrazyFourPoker");
  Expect("wait 3");
  table_ = dynamic_cast<CrazyFourPokerSceneController*>(BaseGameScene::Instance());
  ASSERT_NE(table_, nullptr);
  DealHands("Ks Kh 9d 4c 2s", "Qc Jc 8s 6d 3h");
  Expect("tap chip5");
  TapWhenShown("okAnte");
  EXPECT_FALSE(CanTap("enterQueenUp"));
  TapWhenShown("skipSixCard");
  TapWhenShown("raise1");
  FinishHand();
  EXPECT_EQ(Bankroll(), Money(kBankroll + 3)) << "ante 5 back, the raise paid, the super bonus pushed; the fee";
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(CrazyFourTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  DealHands("Ks Kh 9d 4c 2s", "Ac Jc 8s 6d 3h");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipQueenUp");
  TapWhenShown("skipSixCard");
  for (double waited = 0; !CanTap("raise1"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "the decision never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("raise1");
  Expect("wait 9");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
