// The Three Card Poker table played through real taps on a stacked deck: what each hand leaves in
// the bankroll and which result it counts, a play bet the bankroll cannot cover, a booked win
// surviving a table left before it is shown, the pair plus switch, and the table at every window
// shape through a hand.
#include <gtest/gtest.h>

#include <string_view>

#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"
#include "games/house_poker/three_card_poker/three_card_poker_views.h"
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

class ThreeCardPokerTableTest : public testing::DrivenTable<ThreeCardPokerSceneController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(GameType::THREE_CARD_POKER, bankroll);
    ASSERT_EQ(Bankroll(), Money(bankroll));
  }
  // An ante of 10, pair plus and the six-card bonus of 5 each when asked; then the deal.
  void Bet(bool pairPlus, bool sixCard) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (pairPlus) {
      TapWhenShown("enterPairPlus");
      Expect("tap chip5");
      TapWhenShown("okPairPlus");
    } else {
      TapWhenShown("skipPairPlus");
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

// Bankroll 1,000, ante 10, the jackpot fee of 2; the player's three, the dealer's, the unused
// seventh. A hand against a dealer who does not qualify wins; a fold whose side bets won more
// than it lost counts a draw.
TEST_F(ThreeCardPokerTableTest, EachHandLeavesTheBankrollAndTheResultItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* name;
    const char* cards;
    bool pairPlus, sixCard, fold;
    int bankroll;
    Counted counted;
  };
  const Case cases[] = {
      {"kings over queen high", "Ks Kh 4d Qc 8d 3s 2c", true, true, false, 1018, Win},
      {"a dealer's jack high", "Ts 7h 2d Jc 8d 3s 2c", false, false, false, 1008, Win},
      {"equal hands", "Ks 9h 5d Kc 9d 5s 2c", false, false, false, 998, Draw},
      {"beaten", "Qh 8c 3d Kc 9d 5s 2c", false, false, false, 978, Lose},
      {"a fold with pair plus and the ante bonus won", "Ah Kh Qh 2c 7d 9s 4c", true, false, true, 1288, Draw},
      {"a fold", "2h 5c 9d Kc 9c 5s 2c", false, false, true, 988, Lose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.pairPlus, c.sixCard);
    TapWhenShown(c.fold ? "fold" : "play");
    FinishHand();
    Expect("wait 5");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::ThreeCardPoker();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.counted == Win ? 1 : 0);
    EXPECT_EQ(stats.GetDraw(), c.counted == Draw ? 1 : 0);
    EXPECT_EQ(stats.GetLose(), c.counted == Lose ? 1 : 0);
    EXPECT_EQ(stats.GetFold(), c.fold ? 1 : 0);
  }
}

// An ante of 10,000 that the deal leaves nothing beyond: the play bet is refused (the offer opens
// instead) and takes nothing, and play and fold stay; the fold then takes nothing more.
TEST_F(ThreeCardPokerTableTest, APlayBetTheBankrollCannotCoverTakesNothing) {
  Reopen(10'002);
  Deal("Ks Kh 4d Qc 8d 3s 2c");
  Expect("tap chip5000");
  Expect("tap chip5000");
  TapWhenShown("okAnte");
  TapWhenShown("skipPairPlus");
  TapWhenShown("skipSixCard");
  TapWhenShown("play");
  const Money staked = BankrollLedger::Get().stakes;
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "no play bet was taken";
  EXPECT_EQ(table_->Server().GetCurrentRount(), ThreeCardPokerRound::Play) << "the decision still waits";
  EXPECT_TRUE(table_->IsReady()) << "play and fold take taps again";
  EXPECT_EQ(table_->Flow().OnTable(), Money(10'000));
  table_->OnClickFold();  // under the offer
  FinishHand();
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "the fold took nothing";
  EXPECT_EQ(StatController::ThreeCardPoker().GetLose(), 1);
}

// Pair plus and the ante bonus are booked at the deal; the balance label holds them back until
// their show, and a table left meanwhile has lost nothing.
TEST_F(ThreeCardPokerTableTest, BookedWinsAreShownLateAndSurviveLeavingTheTable) {
  Reopen();
  Deal("Ah Kh Qh 2c 7d 9s 4c");
  Bet(true, false);
  const Money dealt = Money(kBankroll) - 2 - 10 - 5;
  EXPECT_EQ(Bankroll(), dealt + 255 + 50) << "50 to 1 on pair plus, 5 antes of bonus";
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 305);
}

// The pair plus switch is stored under the game's own key, and the flow then asks only for the
// six-card bonus; the pay table shows the chosen pair plus table after one read of the settings.
TEST_F(ThreeCardPokerTableTest, ThePairPlusSwitchAndTableHoldAcrossARestart) {
  Reopen();
  const GameType game = GameType::THREE_CARD_POKER;
  BaseSettingPanel& settings = *table_->GetWidgets().settings;
  settings.OnThreeCardTableChosen(3);
  settings.OnClickSwitch(TableSwitch::ThreeCardBet);
  EXPECT_FALSE(MyPlayerDataSaver::GetBool("ThreeCardPokerPairPlusOption", true));
  EXPECT_EQ(MyPlayerDataSaver::GetInt(ThreeCardTableKey(game), -1), 3) << "switching off keeps the table";
  Expect("open ThreeCardPoker");
  Expect("wait 3");
  table_ = dynamic_cast<ThreeCardPokerSceneController*>(BaseGameScene::Instance());
  ASSERT_NE(table_, nullptr);
  const ThreeCardPokerPayoutTable& pays = *table_->GetWidgets().payTable;
  EXPECT_EQ(pays.ThreeCardItem(ThreeCardBonusPayoutTable::MiniRoyal)->Payout(), "200 to 1");
  Deal("Ks Kh 4d Qc 8d 3s 2c");
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("skipSixCard");
  EXPECT_FALSE(CanTap("enterPairPlus"));
  TapWhenShown("play");
  FinishHand();
  EXPECT_EQ(Bankroll(), Money(kBankroll - 2 + 10));
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(ThreeCardPokerTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  Deal("Ks Kh 4d Qc 8d 3s 2c");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipPairPlus");
  TapWhenShown("skipSixCard");
  for (double waited = 0; !CanTap("play"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "the decision never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("play");
  Expect("wait 9");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
