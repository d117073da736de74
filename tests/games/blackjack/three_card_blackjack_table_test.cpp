// The Three Card Blackjack table played through real taps on a stacked deck: what each hand leaves
// in the bankroll and the statistics, the Ace Plus win held back until it is shown, a play the
// bankroll cannot cover refused with the decision kept, and the table at every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "cards/card_view.h"
#include "cards/sprite_card.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/rich_text_label_item.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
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
  engine::Node& Felt() const { return table_->GetWidgets().misc->GetNode(); }
  double Now() const { return driver_->GetWorld().GetClock().GameTime(); }
  // Plays on, a frame at a time, until the condition holds; the moment it first held.
  double When(const std::function<bool()>& holds, double patience = 40) {
    for (const double start = Now(); !holds(); Expect("wait 0.016")) {
      if (Now() - start > patience) {
        ADD_FAILURE() << "never came";
        return -1;
      }
    }
    return Now();
  }
  static bool Up(const engine::Node& node) { return node.ActiveInHierarchy(); }
  std::function<bool()> Banner(const char* name) const {
    return [this, name] { return Up(table_->GetWidgets().result->GetNode().Require(name)); };
  }
  // Seconds at speed 1, as the table plays them.
  double Paced(double seconds) const { return seconds * table_->Speed(); }
  static bool Framed(const SpriteCard* card) { return card->FrameMyUser().ActiveSelf(); }
  static bool Greyed(const SpriteCard* card) { return card->Face().Tint() != CardView::kWhite; }
};

using Table = ThreeCardBlackjackSceneController;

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

// A gain the bankroll damps shows as booked: the money panel never runs past the bankroll.
TEST_F(ThreeCardBlackjackTableTest, ADampedAcePlusWinNeverShowsMoreThanTheBankroll) {
  Reopen(Money(GameSetting::OneBillion) * 3);
  Deal("As Ad Kc Ts 7d 2h");  // two aces and a ten: 25 to 1
  Expect("tap chip1000");
  TapWhenShown("okAnte");
  TapWhenShown("enterAcePlus");
  for (int chip = 0; chip < 50; ++chip) Expect("tap chip1000");  // a return of 1,300,000
  const Money before = Bankroll();
  TapWhenShown("deal");
  for (double waited = 0; !CanTap("play"); waited += 0.1) {
    ASSERT_LT(waited, 40.0);
    ASSERT_LE(Shown(), Bankroll()) << "at " << waited << " s";
    Expect("wait 0.1");
  }
  EXPECT_LT(Bankroll() - before, Money(1'300'000 - 51'000)) << "the gain was damped";
  EXPECT_EQ(Shown(), Bankroll());
}

// Ace Plus won at 25 to 1 on 5: a stake beside the ring and eight more on the row, then the amount
// flies, is counted, and the balance rises a pause later; the decision follows the hand's value.
TEST_F(ThreeCardBlackjackTableTest, AnAcePlusWinIsLaidInStakesFlownAsItsAmountThenShown) {
  Reopen();
  Deal("As Ad Kc Ts 7d 2h");
  Bet(true);
  const Money dealt = Money(kBankroll) - 10 - 5;
  engine::Node& flying = Felt().Require("flyingWin");
  const double flown = When([&] { return Up(flying); });
  EXPECT_EQ(flying.Text(), "125");
  EXPECT_EQ(table_->GetWidgets().chips->ChipsAt(Table::kAcePlusSpot), 1U + 9U) << "the stake and nine stakes won";
  EXPECT_EQ(Shown(), dealt);
  const double risen = When([&] { return Shown() > dealt; });
  EXPECT_NEAR(risen - flown, Paced(Table::kStep + Table::kAcePlusPanel), 0.05);
  EXPECT_EQ(Shown(), dealt + 130);
  const double decided = When([this] { return CanTap("play"); });
  EXPECT_NEAR(decided - risen, Paced(Table::kStep + Table::kBestLit + Table::kHandNamed), 0.1);
}

// The deal's pause, then from the play to the banner each outcome's steps; the dealer named only
// when qualified, else the notice typed out; the balance still until the cards have gone.
TEST_F(ThreeCardBlackjackTableTest, EachOutcomeKeepsItsPacesAndTheBalanceWaitsForTheCards) {
  struct Case {
    const char* name;
    const char* cards;
    const char* banner;
    bool qualified;
    double toBanner;  // at speed 1, from the play
  };
  const double shown = Table::kStep + Table::kDealerTurned + Table::kDealerLit + Table::kDealerNamed;
  const double paid = Table::kChipsSettle;
  const Case cases[] = {
      {"15 loses to 18", "8s 7s 7c Th 8h 5d", "lose", true, shown + paid},
      {"20 beats 18", "Ts Qs 2c Th 8h 5d", "win", true,
       shown + paid + 2 * Table::kLinePaid + Table::kAnteSettled + Table::kPlaySettled},
      {"18 ties 18", "Td 8c 5s Th 8h 5d", "draw", true, shown + Table::kTiePause + paid},
      {"16 against an unqualified 16", "8s 2c 6d 6c 5h 5d", "draw", false, shown + paid},
      {"a blackjack against an unqualified 16", "Ac Qd 4s 6c 5h 5d", "win", false,
       shown + paid + Table::kLinePaid + Table::kAnteSettled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(false);
    const double dealt = Now();
    const double decided = When([this] { return CanTap("play"); });
    EXPECT_NEAR(decided - dealt, Paced(Table::kDealt + Table::kBestLit + Table::kHandNamed), 0.1);
    Expect("tap play");
    const double played = Now();
    const auto& w = table_->GetWidgets();
    const engine::Node& notice = w.qualifiedText->GetNode();
    if (!c.qualified) {
      When([&] { return Up(notice); });
      EXPECT_LT(notice.Text().size(), std::string(Table::kNotQualified).size()) << "the notice types out";
    }
    EXPECT_NEAR(When(Banner(c.banner)) - played, Paced(c.toBanner), 0.05);
    EXPECT_EQ(Up(w.dealerHand->GetNode()), c.qualified);
    EXPECT_EQ(Up(notice), !c.qualified);
    if (!c.qualified) EXPECT_EQ(notice.Text(), Table::kNotQualified);
    const Money atBanner = Shown();
    while (table_->Flow().Phase() != HousePhase::Ante) {
      const auto& hand = w.cards->Hand(0);
      if (std::any_of(hand.begin(), hand.end(), [](const SpriteCard* card) { return Up(card->GetNode()); })) {
        ASSERT_EQ(Shown(), atBanner) << "the balance moved while the cards were on the felt";
      }
      Expect("wait 0.05");
    }
    EXPECT_EQ(Shown(), Bankroll());
  }
}

// The best hands light card by card: the player's at the deal, leaving the dealer's up card as it
// is; at the end the dealer's beside it, the player's still lit.
TEST_F(ThreeCardBlackjackTableTest, OnlyEachSidesBestCardsAreLitAndThePlayersStayLit) {
  Reopen();
  Deal("Ts 9h 9d Kc 7d 5h");  // 19 from the ten and the second nine; the dealer's 17 from K 7
  Bet(false);
  TapWhenShown("play", 40);
  const auto& w = table_->GetWidgets();
  const auto hand = w.cards->Hand(0);
  const auto dealer = w.cards->DealerHand();
  Expect("wait 0.1");
  ASSERT_EQ(hand.size(), 3U);
  ASSERT_EQ(dealer.size(), 3U);
  EXPECT_TRUE(Framed(hand[0]));
  EXPECT_FALSE(Framed(hand[1]));
  EXPECT_TRUE(Greyed(hand[1]));
  EXPECT_TRUE(Framed(hand[2]));
  EXPECT_FALSE(Greyed(dealer[0])) << "the dealer's up card keeps its look";
  When(Banner("win"));
  EXPECT_TRUE(Framed(hand[0]));
  EXPECT_TRUE(Framed(hand[2]));
  EXPECT_FALSE(Framed(hand[1]));
  EXPECT_TRUE(Framed(dealer[0]));
  EXPECT_TRUE(Framed(dealer[1]));
  EXPECT_FALSE(Framed(dealer[2]));
  EXPECT_TRUE(Greyed(dealer[2]));
  FinishHand();
}

// Clear and last bet give the buttons back after this table's own pauses.
TEST_F(ThreeCardBlackjackTableTest, ClearAndLastBetGiveTheButtonsBackAfterTheirPauses) {
  Reopen();
  Expect("tap chip5");
  TapWhenShown("clear");
  const double cleared = Now();
  EXPECT_FALSE(CanTap("lastBet"));
  EXPECT_NEAR(When([this] { return CanTap("lastBet"); }) - cleared, Paced(Table::kAfterClear), 0.05);
  Expect("tap lastBet");
  const double repeated = Now();
  EXPECT_FALSE(CanTap("okAnte"));
  EXPECT_NEAR(When([this] { return CanTap("okAnte"); }) - repeated, Paced(Table::kAfterLastBet), 0.05);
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

// At every shape of window the pays read whole at their first view: both sections inside the
// panel's view, no row cut short.
TEST_F(ThreeCardBlackjackTableTest, BothPaySectionsReadWholeAtEveryShape) {
  Reopen();
  QQuickWindow& window = driver_->Host().Window();
  QQuickItem* root = window.contentItem();
  const auto check = [root] {
    QRectF view;
    testing::Walk(root, [&](QQuickItem* item) {
      if (item->objectName() == "scroll" && testing::Inside(item, "PayoutPanel")) view = testing::SceneBox(item);
    });
    ASSERT_FALSE(view.isEmpty());
    std::vector<std::string> titles;
    testing::Walk(root, [&](QQuickItem* item) {
      if (!testing::IsA(item, "PayTable") || !testing::Shown(item)) return;
      titles.push_back(item->property("title").toString().toStdString());
      EXPECT_TRUE(view.adjusted(-1, -1, 1, 1).contains(testing::SceneBox(item))) << "cut: " << titles.back();
      testing::Walk(item, [&](QQuickItem* text) {
        if (text->inherits("QQuickText") && text->property("truncated").toBool()) {
          ADD_FAILURE() << "row cut short: " << text->property("text").toString().toStdString();
        }
      });
    });
    EXPECT_EQ(titles, (std::vector<std::string>{"Ace Plus", "Ante and Play"}));
  };
  testing::CheckAtEveryShape(window, [this] { Expect("wait 0.2"); }, check);
}

}  // namespace
}  // namespace baize
