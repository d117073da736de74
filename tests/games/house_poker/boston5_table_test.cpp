// The Boston 5 table, which nothing in the app opens, opened as the driver offers it and played
// through real taps on a stacked deck: what each hand leaves in the bankroll, the deal refused
// below five units (six with the bonus) so that the raise is always covered, the player's last two
// cards face down until the raise's answer names them, a booked win surviving a table left before
// it is shown, the table at every window shape through a hand, and the every-game audit of its
// books.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/sprite_card.h"
#include "games/house_poker/boston5/boston5_scene_controller.h"
#include "games/house_poker/boston5/boston5_views.h"
#include "shell/bankroll_ledger.h"
#include "tablekit/bet_spot.h"
#include "tests/support/driven_table.h"
#include "tests/support/every_round.h"
#include "tests/support/window_shapes.h"
#include "tools/drive/unopened_tables.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;
using Row = HouseRowCardView::Row;

const app::GameEntry& Boston5() {
  static const std::vector<app::GameEntry> tables = drive::UnopenedTables();
  return tables.front();
}

class Boston5TableTest : public testing::DrivenTable<Boston5SceneController> {
 protected:
  void Reopen(int bankroll = kBankroll) {
    Open(Boston5(), bankroll);
    ASSERT_EQ(table_->Game(), GameType::BOSTON_5);
  }
  // A unit of 10 from two chips of 5 (30 on the felt), then the bonus or none, which deals.
  void Bet(bool bonus) {
    Expect("tap chip5");
    Expect("tap chip5");
    TapWhenShown("okAnte");
    TapWhenShown(bonus ? "enterBonus" : "skipBonus");
    // The bonus deals after the step's pause.
    Expect("wait 0.5");
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  SpriteCard& PlayerCard(int index) const { return *table_->GetWidgets().cards->CardAt(Row::Player, index); }
};

// Bankroll 1,000, a unit of 10; the dealer's five, the player's three, the player's last two.
TEST_F(Boston5TableTest, EachHandLeavesTheBankrollItsRulesSay) {
  struct Case {
    const char* name;
    const char* cards;
    bool bonus;
    int bankroll;
  };
  const Case cases[] = {
      {"two pair beats king high", "Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", false, 1060},
      {"a flush loses and is paid its ante bonus", "7s 7d 7c Ks Kd 2h 5h 9h Jh 3h", false, 1100},
      {"a bonus pair, then two pair", "Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", true, 1070},
      {"equal hands", "As Kd 9s 5c 3h Ac Kc 9d 5s 3c", false, 1000},
      {"a high card loses the bonus and the five units", "As Kd 9s 5c 3h Qc Jc 8d 6s 2c", true, 940},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(c.bonus);
    TapWhenShown("raise");
    EXPECT_EQ(Bankroll(), Money(c.bankroll)) << "booked by the raise's answer";
    FinishHand();
    Expect("wait 2");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    EXPECT_EQ(table_->Flow().OnTable(), Money(0));
  }
}

// A unit of 10 needs 50 (60 with the bonus), so that the raise's two units stay covered: a
// chip, or the bonus, that would leave less is refused (the offer opens instead) and takes
// nothing; what is allowed deals, and the raise then always goes through.
TEST_F(Boston5TableTest, TheDealNeedsFiveUnitsAndSixWithTheBonus) {
  struct Case {
    int bankroll;
    bool bonus;
    bool dealt;
  };
  for (const Case& c : {Case{49, false, false}, Case{50, false, true}, Case{59, true, false}, Case{60, true, true}}) {
    SCOPED_TRACE(c.bankroll);
    Reopen(c.bankroll);
    Deal("Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh");
    Expect("tap chip5");
    Expect("tap chip5");
    if (c.bankroll < 50) {
      EXPECT_EQ(table_->Flow().Stake(0), Money(5)) << "the second chip was refused";
      EXPECT_GT(BankrollLedger::Get().gifts, Money(0)) << "the offer opened";
      continue;
    }
    TapWhenShown("okAnte");
    TapWhenShown(c.bonus ? "enterBonus" : "skipBonus");
    Expect("wait 1");
    if (!c.dealt) {
      EXPECT_EQ(table_->Flow().Phase(), HousePhase::Ask) << "the bonus was refused";
      EXPECT_EQ(BankrollLedger::Get().stakes, Money(0));
      continue;
    }
    TapWhenShown("raise");
    FinishHand();
    EXPECT_EQ(BankrollLedger::Get().stakes, Money(c.bonus ? 60 : 50)) << "the raise went through";
    EXPECT_EQ(BankrollLedger::Get().gifts, Money(0)) << "no offer was needed";
  }
}

// The player's fourth and fifth cards lie face down with no face until the raise's answer.
TEST_F(Boston5TableTest, TheLastTwoCardsGetTheirFacesWithTheRaise) {
  Reopen();
  Deal("Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh");
  Bet(false);
  for (double waited = 0; !CanTap("raise"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "the raise never came";
    Expect("wait 0.1");
  }
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(PlayerCard(i).IsCardBack()) << i;
  for (int i = 3; i < 5; ++i) {
    EXPECT_TRUE(PlayerCard(i).IsCardBack()) << i;
    EXPECT_EQ(PlayerCard(i).ID(), kNullCardId) << i;
  }
  EXPECT_FALSE(CanTap("fold")) << "no fold";
  Expect("tap raise");
  Expect("wait 3");
  EXPECT_EQ(PlayerCard(3).ID(), testing::Cards("4s")[0]);
  EXPECT_EQ(PlayerCard(4).ID(), testing::Cards("Jh")[0]);
  EXPECT_FALSE(PlayerCard(3).IsCardBack());
  EXPECT_FALSE(PlayerCard(4).IsCardBack());
}

// The bonus is booked at the deal: the balance label holds it back until its show, and a table
// left meanwhile has lost nothing.
TEST_F(Boston5TableTest, ABookedBonusIsShownLateAndSurvivesLeavingTheTable) {
  Reopen();
  Deal("2c 3d 4s 7c 9d Ah Kh Qh 2h 5s");
  Bet(true);
  const Money dealt = Money(kBankroll) - 40;
  EXPECT_EQ(Bankroll(), dealt + 410) << "the stake and 40 units";
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 410);
}

// Both bonuses lie on the felt until the hand is swept: a lost three-card bonus keeps its stake on
// its spot, a won one its stake and win stacks, with the ante bonus's stacks beside them; the raise
// comes soon after a won bonus's stacks land.
TEST_F(Boston5TableTest, TheBonusesStayOnTheFeltUntilTheSweep) {
  struct Case {
    const char* name;
    const char* cards;  // the dealer's five, the player's three, the player's last two
    bool bonusWon;
  };
  const Case cases[] = {
      {"a lost bonus, then a flush", "7s 7d 7c Ks Kd 2h 5h 9h Jh 3h", false},
      {"a bonus pair, then two pair", "Kh Qd 9s 5c 2h 8s 8d 4c 4s Jh", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    Deal(c.cards);
    Bet(true);
    const BetSpot& bonus = table_->GetWidgets().chips->Spot(Boston5ChipController::kBonus);
    double waited = 0;
    for (; !CanTap("raise"); waited += 0.1) {
      ASSERT_LT(waited, 10) << "the raise never came";
      Expect("wait 0.1");
    }
    EXPECT_LT(waited, Boston5SceneController::kDealt + 1.5) << "no long show before the raise";
    EXPECT_EQ(bonus.Total(), Money(10));
    const size_t atRaise = bonus.Chips().size();
    EXPECT_GT(atRaise, 0U);
    Expect("tap raise");
    Expect("wait 4");
    EXPECT_EQ(bonus.Chips().size(), atRaise) << "still there once the ante bonus is paid";
    FinishHand();
    EXPECT_TRUE(bonus.Chips().empty());
  }
}

// No scene names the table, so the scene's game is another's: the rules page still shows its own.
TEST_F(Boston5TableTest, TheRulesPageShowsBoston5sOwnRules) {
  Reopen();
  Expect("tap help");
  Expect("wait 1");
  const std::string rules = driver_->GetWorld().Texts().Get(Boston5SceneController::kRulesKey);
  ASSERT_EQ(rules.rfind("Five-card stud against the dealer", 0), 0U);
  EXPECT_TRUE(Showing(rules));
}

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars, text and taps above the floors.
TEST_F(Boston5TableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Reopen();
  Deal("7s 7d 7c Ks Kd 2h 5h 9h Jh 3h");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  const auto floors = [&window] { testing::CheckFloors(window.contentItem(), {.fewestGold = 0, .kitScene = false}); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Expect("tap chip5");
  TapWhenShown("okAnte");
  TapWhenShown("enterBonus");
  for (double waited = 0; !CanTap("raise"); waited += 0.1) {
    ASSERT_LT(waited, 40) << "the raise never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Expect("tap raise");
  Expect("wait 9");
  {
    SCOPED_TRACE("the result");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// The every-game audit, which the registry does not reach: each seed at both speeds, every round
// held to its books and the money panel.
class Boston5Audit : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Boston5Audit, PlaysRoundAfterRoundTrueToItsBooks) {
  const uint64_t seeds[] = {GetParam()};
  for (const std::string& problem : testing::PlayEveryRound(Boston5(), drive::UnopenedTables(), seeds)) {
    ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Boston5Audit, ::testing::ValuesIn(testing::kAuditSeeds));

}  // namespace
}  // namespace baize
