// The Three Card Poker table played through real taps on a stacked deck: what each hand leaves in
// the bankroll and which result it counts, a play bet the bankroll cannot cover, a booked win
// surviving a table left before it is shown, the pair plus switch, and the table at every window
// shape through a hand.
#include <gtest/gtest.h>

#include <algorithm>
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
  // An ante of 10, pair plus of 5 and the six-card bonus of 5 a chip when asked; then the deal.
  void Bet(bool pairPlus, bool sixCard, int sixCardChips = 1) {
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
      for (int chip = 0; chip < sixCardChips; ++chip) Expect("tap chip5");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipSixCard");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// Bankroll 1,000, ante 10, the jackpot fee of 2; the player's three, the dealer's, the unused
// seventh. A hand against a dealer who does not qualify wins, whatever lies on the six-card bonus;
// a fold whose side bets won more than it lost counts a draw, and a fold lost with a six-card win
// still counts a loss.
TEST_F(ThreeCardPokerTableTest, EachHandLeavesTheBankrollAndTheResultItsRulesSay) {
  enum Counted { Win, Draw, Lose };
  struct Case {
    const char* name;
    const char* cards;
    bool pairPlus, sixCard, fold;
    int bankroll;
    Counted counted;
    int sixCardChips = 1;
  };
  const Case cases[] = {
      {"kings over queen high", "Ks Kh 4d Qc 8d 3s 2c", true, true, false, 1018, Win},
      {"a dealer's jack high", "Ts 7h 2d Jc 8d 3s 2c", false, false, false, 1008, Win},
      {"equal hands", "Ks 9h 5d Kc 9d 5s 2c", false, false, false, 998, Draw},
      {"beaten", "Qh 8c 3d Kc 9d 5s 2c", false, false, false, 978, Lose},
      {"a fold with pair plus and the ante bonus won", "Ah Kh Qh 2c 7d 9s 4c", true, false, true, 1288, Draw},
      {"a fold", "2h 5c 9d Kc 9c 5s 2c", false, false, true, 988, Lose},
      {"a dealer's jack high beside a lost six-card 10", "Ts 7h 2d Jc 8d 3s 2c", false, true, false, 998, Win, 2},
      {"a dealer's jack high beside a lost six-card 20", "Ts 7h 2d Jc 8d 3s 2c", false, true, false, 988, Win, 4},
      {"kings beside a lost six-card 20", "Ks Kh 4d Qc 8d 3s 2c", false, true, false, 998, Win, 4},
      {"a fold with a six-card flush", "2h 5h 9c Kh 7h 3h 2c", false, true, true, 1063, Lose},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.pairPlus, c.sixCard, c.sixCardChips);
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

// A fold leaves the felt once: through its six-card show the figure on the table is the six-card
// stake until those chips leave, and never below nothing.
TEST_F(ThreeCardPokerTableTest, AFoldTakesItsAnteOffTheFeltOnce) {
  Reopen();
  Deal("2h 5c 9d Kc 9c 5s 2c");
  Bet(false, true);
  TapWhenShown("fold");
  Money least = table_->Flow().OnTable();
  bool sixCardAlone = false;
  for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
    ASSERT_LT(waited, 90) << "the hand never ended";
    least = std::min(least, table_->Flow().OnTable());
    sixCardAlone = sixCardAlone || table_->Flow().OnTable() == Money(5);
    Expect("wait 0.1");
  }
  EXPECT_EQ(least, Money(0));
  EXPECT_TRUE(sixCardAlone) << "the six-card stake stood alone on the felt";
}

// At the decision the pay table shows what the deal paid: the ante bonus row in view after the
// pair plus show, and no pair plus row for a high card, whose no-win sign says it all.
TEST_F(ThreeCardPokerTableTest, TheDealLeavesLitAndInViewOnlyTheRowsItPays) {
  using Pays = ThreeCardPokerPayoutTable;
  struct Case {
    const char* name;
    const char* cards;
    bool anteBonus;
    int pairPlusRow;  // -1: none lit
  };
  const Case cases[] = {
      {"a mini royal", "Ah Kh Qh 2c 7d 9s 4c", true, Pays::MiniRoyal},
      {"a high card", "2h 5c 9d Kc 9c 5s 2c", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(true, false);
    for (double waited = 0; !CanTap("play"); waited += 0.1) {
      ASSERT_LT(waited, 40) << "the decision never came";
      Expect("wait 0.1");
    }
    const Pays& pays = *table_->GetWidgets().payTable;
    EXPECT_EQ(pays.AnteBonusItem(Pays::StraightFlushBonus)->WinLit(), c.anteBonus);
    if (c.anteBonus) EXPECT_EQ(pays.ScrollPosition(), 1.0F) << "scrolled back to the ante bonus rows";
    for (int row = 0; row < Pays::kThreeRows; ++row) {
      const PayoutTableItem& item = *pays.ThreeCardItem(static_cast<Pays::ThreeRow>(row));
      EXPECT_EQ(item.WinLit(), row == c.pairPlusRow) << item.Rank();
      EXPECT_FALSE(item.LoseLit()) << item.Rank();
    }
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
  EXPECT_EQ(table_->Server().GetCurrentRound(), ThreeCardPokerRound::Play) << "the decision still waits";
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
