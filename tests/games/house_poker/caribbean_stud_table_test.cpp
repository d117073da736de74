// The Caribbean Stud table played through real taps on a stacked deck: the table held to the
// window through a hand, the raise tested alone against what the deal left, what each hand
// leaves in the bankroll and the statistics, and a booked win kept by leaving before its show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_settings.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/table_settings.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using testing::Cards;
using testing::StackedRandom;

constexpr int kBankroll = 1000;

class CaribbeanStudTableTest : public ::testing::Test {
 protected:
  CaribbeanStudTableTest() { Reopen(kBankroll); }

  // A fresh world with the table open and the player holding the bankroll.
  void Reopen(int bankroll) {
    table_ = nullptr;
    driver_.reset();
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    for (const app::GameEntry& game : app::BuiltInGames()) {
      if (game.type == GameType::CARIBEAN_POKER) options.games = std::vector<app::GameEntry>{game};
    }
    ASSERT_TRUE(options.games.has_value()) << "the table is not registered";
    driver_ = std::make_unique<drive::Driver>(options);
    UserController::GetInstance().BankRoll(bankroll);
    Expect("open StudPoker");
    Expect("wait 3");
    table_ = dynamic_cast<CaribbeanStudSceneController*>(BaseGameScene::Instance());
    ASSERT_NE(table_, nullptr);
  }

  void Expect(std::string_view command) {
    const std::string answer = driver_->Execute(command);
    ASSERT_EQ(answer.rfind("ok", 0), 0U) << command << ": " << answer;
  }
  bool CanTap(std::string_view name) const {
    for (engine::Node* node : driver_->Tappable()) {
      if (node->Name() == name) return true;
    }
    return false;
  }
  // Plays on until the button can be tapped, then taps it.
  void TapWhenShown(std::string_view name, double patience = 40) {
    for (double waited = 0; !CanTap(name); waited += 0.1) {
      ASSERT_LT(waited, patience) << name << " never came";
      Expect("wait 0.1");
    }
    Expect("tap " + std::string(name));
  }
  // Until betting is open again: the hand is over.
  void FinishHand() {
    for (double waited = 0; table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 90.0) << "the hand never ended";
      Expect("wait 0.1");
    }
  }
  // The player's five, then the dealer's.
  void Deal(std::string_view cards) {
    driver_->GetWorld().SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(Cards(cards))));
  }
  // An ante of 25; a six-card bonus and power play of 25 each when asked for; then the deal.
  void Bet(bool sixCard, bool powerPlay) {
    Expect("tap chip25");
    TapWhenShown("okAnte");
    if (sixCard) {
      TapWhenShown("enterSixCard");
      Expect("tap chip25");
      TapWhenShown("okSixCard");
    } else {
      TapWhenShown("skipSixCard");
    }
    if (powerPlay) {
      TapWhenShown("enterPowerPlay");
      Expect("tap chip25");
      TapWhenShown("deal");
    } else {
      TapWhenShown("skipPowerPlay");
    }
  }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }

  std::unique_ptr<drive::Driver> driver_;
  CaribbeanStudSceneController* table_ = nullptr;
};

// At every shape of window, while betting, deciding and at the result: the bars at the window's
// edges, the felt and its pays inside it and clear of the bars.
TEST_F(CaribbeanStudTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughAHand) {
  Deal("8h 8d 4c 4s 9h 7h 7d 2c 3s Jh");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  // Text and taps above the floors, and at most one gold button, in the window of the canvas.
  const auto floors = [&window] { testing::CheckFloors(window.contentItem(), {.fewestGold = 0, .kitScene = false}); };
  Expect("tap chip25");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  TapWhenShown("okAnte");
  TapWhenShown("skipSixCard");
  TapWhenShown("enterPowerPlay");
  Expect("tap chip25");
  TapWhenShown("deal");
  for (double waited = 0; !CanTap("raise"); waited += 0.1) {
    ASSERT_LT(waited, 40.0) << "the decision never came";
    Expect("wait 0.1");
  }
  {
    SCOPED_TRACE("deciding");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
  Expect("tap raise");
  {
    SCOPED_TRACE("the showdown");
    Expect("wait 9");
    testing::CheckAtEveryShape(window, settle);
    floors();
  }
}

// The deal has taken the ante and the fee: the raise needs twice the ante and no more. Refused,
// it takes nothing (the refill is offered instead) and the decision waits.
TEST_F(CaribbeanStudTableTest, TheRaiseNeedsTwiceTheAnteOfWhatTheDealLeft) {
  struct Case {
    int bankroll;
    bool raised;
  };
  for (const Case& c : {Case{100, true}, Case{76, false}}) {
    SCOPED_TRACE(c.bankroll);
    Reopen(c.bankroll);
    Deal("Qh Jd 9c 5s 2d Ah Kd 8c 5h 2c");  // queen high loses to ace-king
    Bet(false, false);
    const Money staked = BankrollLedger::Get().stakes;
    TapWhenShown("raise");
    Expect("wait 1");
    EXPECT_EQ(BankrollLedger::Get().stakes - staked, Money(c.raised ? 50 : 0));
    EXPECT_EQ(table_->Server().GetCurrentRount(), c.raised ? PokerStudRound::Entry : PokerStudRound::Raise);
    if (c.raised) {
      EXPECT_EQ(Bankroll(), Money(23));
    } else {
      EXPECT_EQ(table_->Flow().OnTable(), Money(25)) << "nothing more on the felt";
      EXPECT_TRUE(table_->IsReady()) << "the fold still takes a tap";
    }
  }
}

// Bankroll 1,000, ante 25, the fee of 2; the player's five, then the dealer's.
TEST_F(CaribbeanStudTableTest, EachHandLeavesTheBankrollItsRulesSayAndCountsOneRound) {
  struct Case {
    const char* name;
    const char* cards;
    bool powerPlay;
    bool fold;
    int bankroll;
    int biggest;  // the win shown, stakes included; 0 for none
  };
  const Case cases[] = {
      {"two pair over a pair, power play paid", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", true, false, 1000 - 102 + 200 + 175,
       200},
      {"a dealer who does not qualify", "Qh Jd 9c 5s 2d Ah Qd 8c 7s 3d", false, false, 1000 - 77 + 100, 100},
      {"a draw with a pair: power play back", "8h 8d 2c 4s 9h 8c 8s 2d 4h 9d", true, false, 1000 - 102 + 75 + 25, 0},
      {"a fold loses the ante and power play", "8h 8d 4c 4s 9h 7h 7d 2c 3s Jh", true, true, 1000 - 52, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen(kBankroll);
    Deal(c.cards);
    Bet(false, c.powerPlay);
    TapWhenShown(c.fold ? "fold" : "raise");
    FinishHand();
    Expect("wait 3");
    EXPECT_EQ(Bankroll(), Money(c.bankroll));
    EXPECT_EQ(Shown(), Bankroll());
    const auto& stats = StatController::CaribeanStud();
    EXPECT_EQ(stats.GetRound(), 1);
    EXPECT_EQ(stats.GetFold(), c.fold ? 1 : 0);
    EXPECT_EQ(stats.GetBiggestWin(), Money(c.biggest));
  }
}

// With both side bets switched off, the ante's confirmation deals at once; power play switched
// off on the panel is no longer asked for.
TEST_F(CaribbeanStudTableTest, SwitchedOffSideBetsAreNotAskedFor) {
  StoreSwitch(TableSwitch::SixCardBet, GameType::CARIBEAN_POKER, false);
  Expect("tap settings");
  TapWhenShown("powerPlayToggle");
  TapWhenShown("confirm");
  EXPECT_FALSE(CaribbeanStudSettings::Load().powerPlay) << "stored by the panel";
  Expect("wait 1");
  Expect("tap chip25");
  TapWhenShown("okAnte");
  Expect("wait 1");
  EXPECT_EQ(table_->Server().GetCurrentRount(), PokerStudRound::Raise) << "dealt with the ante alone";
  EXPECT_EQ(table_->Server().GetCurrentPowerPlayBet(), Money(0));
}

// The six-card bonus is booked at the deal; the balance label holds it back until its show, and
// a table left meanwhile has lost nothing.
TEST_F(CaribbeanStudTableTest, ASixCardWinIsShownLateAndSurvivesLeavingTheTable) {
  // Five hearts with the dealer's up card: a flush, 15 to 1.
  Deal("2h 5h 9h Jh 3c Kh Qd 4s 7c 8d");
  Bet(true, false);
  const Money dealt = Money(kBankroll) - 2 - 50;
  EXPECT_EQ(Bankroll(), dealt + 400);
  EXPECT_EQ(Shown(), dealt);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), dealt + 400);
}

}  // namespace
}  // namespace baize
