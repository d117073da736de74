// The Let It Ride table played through real taps on a stacked deck: the table held to the window
// through a hand, what each hand leaves in the bankroll and the statistics after its withdrawals,
// the greyed decision buttons deaf to taps, the final hand's row lit, and a settled hand kept by
// leaving before its show.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <string>
#include <vector>

#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"
#include "games/house_poker/let_it_ride/let_it_ride_views.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/table_settings.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/driven_table.h"
#include "tests/support/look_floors.h"
#include "tests/support/window_shapes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class LetItRideTableTest : public testing::DrivenTable<LetItRideSceneController> {
 protected:
  LetItRideTableTest() { Reopen(kBankroll); }

  void Reopen(const Money& bankroll) { Open(GameType::LET_IT_RIDE, bankroll); }
  // A chip of 25 on the three bets; a three-card bonus of 25 when asked for; no six-card bonus.
  void Bet(bool threeCard) {
    Expect("tap chip25");
    TapWhenShown("okAnte");
    if (threeCard) {
      TapWhenShown("enterThreeCard");
      Expect("tap chip25");
      TapWhenShown("okThreeCard");
    } else {
      TapWhenShown("skipThreeCard");
    }
    TapWhenShown("skipSixCard");
  }
  // W takes the decision's bet back, R lets it ride.
  void Decide(std::string_view decisions) {
    for (const char decision : decisions) TapWhenShown(decision == 'W' ? "withdraw" : "letItRide");
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  // Whether every lit pay row lies whole inside the pay table's scrolled view.
  bool LitRowsInView() const {
    std::vector<QQuickItem*> items{driver_->Host().Window().contentItem()};
    for (size_t i = 0; i < items.size(); ++i) {
      for (QQuickItem* child : items[i]->childItems()) items.push_back(child);
    }
    for (QQuickItem* table : items) {
      const QString lights = table->property("lights").toString();
      if (!table->property("rowHeight").isValid()) continue;
      QQuickItem* view = table->parentItem();
      while (view != nullptr && !view->property("contentY").isValid()) view = view->parentItem();
      if (view == nullptr) continue;
      const qreal rowHeight = table->property("rowHeight").toReal();
      const qreal contentTop = table->property("contentTop").toReal();
      for (qsizetype row = 0; row < lights.size(); ++row) {
        if (lights[row] != 'w' && lights[row] != 'l') continue;
        // The row's edges in the view's own space: inside it when between 0 and its height.
        const qreal top = table->mapToItem(view, QPointF(0, contentTop + row * rowHeight)).y();
        if (top < -0.5 || top + rowHeight > view->height() + 0.5) return false;
      }
    }
    return true;
  }
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(LetItRideTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("9h Td Jc Qs Kh 2d");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  const auto floors = [&window] { testing::CheckFloors(window.contentItem(), {.fewestGold = 0, .kitScene = false}); };
  Expect("tap chip25");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipThreeCard");
  TapWhenShown("skipSixCard");
  TapWhenShown("withdraw");
  {
    SCOPED_TRACE("deciding");
    for (double waited = 0; !CanTap("letItRide"); waited += 0.1) {
      ASSERT_LT(waited, 5.0) << "the second decision never came";
      Expect("wait 0.1");
    }
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  TapWhenShown("letItRide");
  {
    SCOPED_TRACE("the result");
    Expect("wait 4");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// Bankroll 1,000, bets of 25, the fee of 2.
TEST_F(LetItRideTableTest, EachHandPaysTheBetsStillInPlayAndCountsOneRound) {
  struct Case {
    const char* name;
    const char* cards;  // the player's three, the community two, the bonus card
    bool threeCard;
    const char* decisions;
    int bankroll;
    int biggest;  // the win shown, stakes included; 0 for none
    bool won;
  };
  const Case cases[] = {
      {"a straight, all kept", "9h Td Jc Qs Kh 2d", false, "RR", 1000 - 77 + 75 * 6, 450, true},
      {"tens, spot 1 back", "Th Td 2c 5s 9h 2d", false, "WR", 1000 - 77 + 25 + 50 * 2, 100, true},
      {"nines, both back", "9h 9d 2c 5s Kh 2d", false, "WW", 1000 - 77 + 50, 0, false},
      {"kings and a three-card pair, both back", "Ks Kh 4d 9c 2s 7h", true, "WW", 1000 - 102 + 50 + 50 + 50, 50, true},
      // Three sevens: the bonus pays 25 to 1, more than the hand's 3 to 1 on three bets.
      {"three-card trips beat the hand's win", "7s 7h 7c 2d 5h 9c", true, "RR", 1000 - 102 + 650 + 300, 650, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(c.threeCard);
    Decide(c.decisions);
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::LetItRide();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggest));
  }
}

// A decision taken greys both buttons until the card has turned: a tap then does nothing.
TEST_F(LetItRideTableTest, GreyedDecisionButtonsIgnoreTaps) {
  Deal("Th Td 2c 5s 9h 2d");
  Bet(false);
  TapWhenShown("withdraw");
  const Money after = Bankroll();
  EXPECT_FALSE(CanTap("withdraw"));
  EXPECT_FALSE(CanTap("letItRide"));
  const engine::Button& withdraw = *table_->GetWidgets().withdraw;
  EXPECT_TRUE(withdraw.GetNode().ActiveInHierarchy()) << "shown, greyed";
  EXPECT_FALSE(withdraw.Interactable());
  EXPECT_NE(driver_->Execute("tap withdraw").rfind("ok", 0), 0U);
  EXPECT_EQ(Bankroll(), after);
  EXPECT_EQ(table_->Server().GetCurrentRound(), LetItRideRound::Second);
  TapWhenShown("withdraw");
  EXPECT_EQ(Bankroll(), after + Money(25 + 25 * 2)) << "spot 2 back, then the tens pay the bet that stays";
  FinishHand();
}

// The final hand lights its row, scrolled into view: a pair of jacks the tens-or-better row, a pair
// of nines the loss row.
TEST_F(LetItRideTableTest, TheFinalHandLightsItsPayRow) {
  struct Case {
    const char* cards;
    bool tensOrBetter;
  };
  for (const Case& c : {Case{"Jh Jd 2c 5s 9h 2d", true}, Case{"9h 9d 2c 5s Kh 2d", false}}) {
    SCOPED_TRACE(c.cards);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(false);
    Decide("RR");
    const ThreeCardBonusPayoutTable& pays = *table_->GetWidgets().payTable;
    EXPECT_EQ(pays.ExtraItem(0)->Payout(), "1 to 1");
    for (double waited = 0; !pays.ExtraItem(0)->WinLit() && !pays.Item(PokerPayOutPanelController::Lost)->LoseLit();
         waited += 0.1) {
      ASSERT_LT(waited, 20.0);
      Expect("wait 0.1");
    }
    EXPECT_EQ(pays.ExtraItem(0)->WinLit(), c.tensOrBetter);
    EXPECT_EQ(pays.Item(PokerPayOutPanelController::Lost)->LoseLit(), !c.tensOrBetter);
    Expect("wait 0.2");
    EXPECT_TRUE(LitRowsInView()) << "both rows lie below the panel's first view";
    FinishHand();
  }
}

// The second decision settles the hand: a table left before its show has lost nothing.
TEST_F(LetItRideTableTest, AHandSettledByTheSecondDecisionSurvivesLeavingTheTable) {
  Deal("9h Td Jc Qs Kh 2d");
  Bet(false);
  Decide("RR");
  const Money settled = Money(kBankroll) - 77 + 75 * 6;
  EXPECT_EQ(Bankroll(), settled);
  EXPECT_LT(Shown(), settled) << "held back until its show";
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), settled);
}

}  // namespace
}  // namespace baize
