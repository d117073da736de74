// The Bonus Six table played through real taps on a stacked deck: the table held to the window
// through a hand, each re-bet and the sixth card tested with the fee against what the hand left,
// what each hand leaves in the bankroll and the statistics, the sixth card's refusal named by the
// five, and a hand settled by its second re-bet kept by leaving during its show.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "games/house_poker/bonus_six/bonus_six_scene_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/driven_table.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class BonusSixTableTest : public testing::DrivenTable<BonusSixSceneController> {
 protected:
  BonusSixTableTest() { Reopen(kBankroll); }

  void Reopen(const Money& bankroll) { Open(GameType::BONUS_SIX, bankroll); }
  // The ante from these chips, then the insurance asked yes or no, which deals.
  void Bet(const std::string& chips, bool insured) {
    for (size_t at = 0; at < chips.size();) {
      const size_t space = chips.find(' ', at);
      Expect("tap chip" + chips.substr(at, space == std::string::npos ? std::string::npos : space - at));
      at = space == std::string::npos ? chips.size() : space + 1;
    }
    TapWhenShown("okAnte");
    TapWhenShown(insured ? "enterInsurance" : "skipInsurance");
  }
  // Each decision as it is offered: R re-bet, F fold, B buy, N no, S surrender.
  void Play(const std::string& decisions) {
    for (const char decision : decisions) {
      switch (decision) {
        case 'R': TapWhenShown("rebetAnte"); break;
        case 'F': TapWhenShown("fold"); break;
        case 'B': TapWhenShown("buy"); break;
        case 'N': TapWhenShown("noBuy"); break;
        case 'S': TapWhenShown("surrender"); break;
        default: ADD_FAILURE() << decision;
      }
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(BonusSixTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("6h 6d 2c Js 9h 6c");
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
  TapWhenShown("enterInsurance");
  Play("RR");
  for (double waited = 0; !CanTap("buy"); waited += 0.1) {
    ASSERT_LT(waited, 40.0) << "the sixth card was never offered";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Play("B");
  {
    SCOPED_TRACE("the result");
    Expect("wait 5");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// A re-bet and the sixth card each need one ante and the fee of what the hand left. Refused, the
// free-chips offer opens, nothing is taken and the fold or the refusal still ends the hand.
TEST_F(BonusSixTableTest, AReBetOrTheSixthCardNeedsAnAnteAndTheFeeOfWhatIsLeft) {
  struct Case {
    const char* name;
    int bankroll;
    const char* chips;
    const char* cards;
    const char* decisions;  // all of them taken
    const char* refused;    // then tapped and refused
    const char* after;      // then
    int left;
  };
  const Case cases[] = {
      // The deal leaves -2: without the test every later ante would read as free.
      {"ante 10,000 insured on 15,000", 15'000, "5000 5000", "6h 6d 2c Js 9h 3c", "", "R", "F", -2},
      {"the sixth card short by one", 4'507, "1000", "6h 6d 2c Js 9h 3c", "RR", "B", "N", 1'001 + 6'000},
      {"the sixth card just covered", 4'508, "1000", "6h 6d 2c Js 9h 6c", "RRB", "", "", 2 + 12'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(c.bankroll);
    Deal(c.cards);
    Bet(c.chips, true);
    Play(c.decisions);
    for (const char decision : std::string(c.refused)) {
      const Money staked = BankrollLedger::Get().stakes;
      const Money onTable = table_->Flow().OnTable();
      const BonusSixRound round = table_->Server().GetCurrentRound();
      Play(std::string(1, decision));
      Expect("wait 1");
      EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "nothing taken";
      EXPECT_EQ(table_->Flow().OnTable(), onTable) << "nothing more on the felt";
      EXPECT_EQ(table_->Server().GetCurrentRound(), round) << "the decision waits";
      EXPECT_TRUE(table_->IsReady()) << "the other answer still takes a tap";
      Expect("back");
    }
    Play(c.after);
    FinishHand();
    Expect("wait 3");
    // The offer may have brought a refill: it is the only other money that moved.
    EXPECT_EQ(Bankroll(), Money(c.left) + BankrollLedger::Get().gifts);
    EXPECT_EQ(Shown(), Bankroll());
  }
}

// Bankroll 1,000, ante 25, a fee of 2 at the deal and at each re-bet; the six in drawing order.
TEST_F(BonusSixTableTest, EachHandLeavesTheBankrollItsRulesSayAndCountsOneRound) {
  struct Case {
    const char* name;
    const char* cards;
    bool insured;
    const char* decisions;
    const char* bankroll;
    int wins, losses, folds, insurances;
  };
  const Case cases[] = {
      {"sixes: three antes won", "6h 6d 2c Js 9h 3c", false, "RR", "1069", 1, 0, 0, 0},
      {"fives lose every stake", "5h 5d 2c Js 9h 3c", false, "RR", "919", 0, 1, 0, 0},
      {"a fold at once", "6h 6d 2c Js 9h 3c", false, "F", "973", 0, 1, 1, 0},
      {"a fold after a re-bet, insured", "6h 6d 2c Js 9h 3c", true, "RF", "933.5", 0, 1, 1, 0},
      {"insured, the sixth makes trips", "6h 6d 2c Js 9h 6c", true, "RRB", "1181.5", 1, 0, 0, 1},
      {"insured, a paying five kept", "6h 6d 2c Js 9h 3c", true, "RRN", "1056.5", 1, 0, 0, 1},
      {"insured, a losing five surrendered", "5h 5d 2c Js 9h 3c", true, "RRS", "906.5", 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet("25", c.insured);
    Play(c.decisions);
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money::Parse(c.bankroll).value());
    EXPECT_EQ(Shown(), Bankroll());
    auto& stats = StatController::BonusSix();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetWin(), c.wins);
    EXPECT_EQ(stats.GetLose(), c.losses);
    EXPECT_EQ(stats.GetFold(), c.folds);
    EXPECT_EQ(stats.GetInsurrance(), c.insurances);
    EXPECT_EQ(UserController::GetInstance().LastBet(0), Money(25)) << "the ante just played";
  }
}

// The refusal of the sixth card reads by the five: "No" beside a paying hand, "Surrender" beside a
// losing one; both buy nothing.
TEST_F(BonusSixTableTest, TheSixthCardsRefusalIsNamedByTheFive) {
  struct Case {
    const char* cards;
    bool pays;
  };
  for (const Case& c : {Case{"6h 6d 2c Js 9h 3c", true}, Case{"5h 5d 2c Js 9h 3c", false}}) {
    SCOPED_TRACE(c.cards);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet("25", true);
    Play("RR");
    for (double waited = 0; !CanTap("buy"); waited += 0.1) {
      ASSERT_LT(waited, 40.0);
      Expect("wait 0.1");
    }
    EXPECT_EQ(CanTap("noBuy"), c.pays);
    EXPECT_EQ(CanTap("surrender"), !c.pays);
    EXPECT_FALSE(CanTap("rebetAnte"));
    EXPECT_FALSE(CanTap("fold")) << "the hand is played out: no fold";
  }
}

// The second re-bet settles an uninsured hand as it is made: the balance label holds the win back
// until its show, and a table left meanwhile has lost nothing.
TEST_F(BonusSixTableTest, AHandSettledByItsSecondReBetSurvivesLeavingTheTable) {
  Deal("6h 6d 2c Js 9h 3c");
  Bet("25", false);
  Play("RR");
  Expect("wait 0.2");
  const Money settled = Money(kBankroll) - 81 + 150;
  EXPECT_EQ(Bankroll(), settled);
  EXPECT_EQ(Shown(), settled - 150) << "the win waits for its show";
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), settled);
}

}  // namespace
}  // namespace baize
