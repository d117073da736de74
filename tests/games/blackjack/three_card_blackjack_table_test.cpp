// The Three Card Blackjack table played through real taps on a stacked deck: what each hand leaves
// in the bankroll and the statistics, the Ace Plus win held back until it is shown, a play the
// bankroll cannot cover refused with the decision kept, and the table at every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/blackjack/three_card_blackjack/three_card_blackjack_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "stats/stat_controller.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class ThreeCardBlackjackTableTest : public testing::DrivenTable<ThreeCardBlackjackSceneController> {
 protected:
  void Reopen(const Money& bankroll = kBankroll) { Open(GameType::THREE_CARD_BLACKJACK, bankroll); }
  // An ante of 10 and, when asked, an Ace Plus of 5; then the deal.
  void Bet(bool acePlus) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    if (!acePlus) {
      TapWhenShown("noAcePlus");
      return;
    }
    TapWhenShown("enterAcePlus");
    Expect("tap chip5");
    TapWhenShown("deal");
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// The player's three cards, then the dealer's; ante 10.
TEST_F(ThreeCardBlackjackTableTest, EachHandLeavesTheBankrollAndStatisticsItsRulesSay) {
  struct Case {
    const char* name;
    const char* cards;
    bool acePlus;
    bool fold;
    int bankroll;
    int biggestWin;  // stakes included, the Ace Plus's net win with the lines' returns
    int wins, losses, pushes, folds;
  };
  const Case cases[] = {
      {"Ace Plus 25 to 1, then a blackjack beats 19", "As Ad Kc Ts 7d 2h", true, false, 1145, 165, 1, 0, 0, 0},
      {"a blackjack against an unqualified 16", "Ac Qd 4s 6c 5h 5d", false, false, 1010, 20, 1, 0, 0, 0},
      {"16 against an unqualified 16 pushes", "8s 2c 6d 6c 5h 5d", false, false, 1000, 0, 0, 0, 1, 0},
      {"15 loses both lines to 18", "8s 7s 7c Th 8h 5d", false, false, 980, 0, 0, 1, 0, 0},
      {"a fold loses the ante and counts a loss", "As Ad Kc Ts 7d 2h", false, true, 990, 0, 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.acePlus);
    TapWhenShown(c.fold ? "fold" : "play");
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::ThreeCardBlackjack();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.wins);
    EXPECT_EQ(stats.GetLose(), c.losses);
    EXPECT_EQ(stats.GetDraw(), c.pushes);
    EXPECT_EQ(stats.GetFold(), c.folds);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggestWin));
  }
}

// Ace Plus is booked at the deal; the balance shows it once its chips have gone to the player.
TEST_F(ThreeCardBlackjackTableTest, TheAcePlusWinIsShownOnlyOnceItsChipsArePaid) {
  Reopen();
  Deal("As Ad Kc Ts 7d 2h");
  Bet(true);
  const Money dealt = Money(kBankroll) - 10 - 5;
  EXPECT_EQ(Bankroll(), dealt + 130);
  EXPECT_EQ(Shown(), dealt);
  TapWhenShown("play");
  EXPECT_EQ(Shown(), dealt + 130 - 10);
}

// Bankroll 5,000 and an ante of 5,000: Play finds nothing left for the play bet. The offer opens,
// no stake is taken, and Play and Fold stay for the player.
TEST_F(ThreeCardBlackjackTableTest, APlayTheBankrollCannotCoverOpensTheOfferAndKeepsTheDecision) {
  Reopen(5000);
  ASSERT_EQ(Bankroll(), 5000);
  Deal("As Ad Kc Ts 7d 2h");
  for (int i = 0; i < 5; ++i) Expect("tap chip1000");
  TapWhenShown("okAnte");
  TapWhenShown("noAcePlus");
  Expect("wait 0.1");
  ASSERT_EQ(Bankroll(), 0);
  const Money staked = BankrollLedger::Get().stakes;
  TapWhenShown("play");
  Expect("wait 1");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "no play bet on credit";
  const auto& items = DialogManager::GetInstance().Items();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const DialogItem* item) {
    return item->GetNode().ActiveInHierarchy();
  })) << "the not-enough-chips offer opens";
  EXPECT_EQ(table_->Server().GetCurrentRound(), ThreeCardBlackjackRound::Decide);
  EXPECT_TRUE(table_->GetWidgets().play->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(table_->GetWidgets().fold->GetNode().ActiveInHierarchy());
  // The offer may have granted free chips meanwhile; the fold takes and pays nothing.
  DialogManager::HideAll();
  const Money kept = Bankroll();
  TapWhenShown("fold");
  FinishHand();
  EXPECT_EQ(Bankroll(), kept);
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(ThreeCardBlackjackTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  Deal("As Ad Kc Ts 7d 2h");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("noAcePlus");
  for (double waited = 0; !CanTap("play"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "no decision came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
  }
  Expect("tap play");
  Expect("wait 6");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
