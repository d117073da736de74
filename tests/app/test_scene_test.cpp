// The developers' scene: the money trial runs the counter to its amount, then walks that amount
// by 123 either way.
#include "app/test_scene.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "shell/money_run_animation.h"
#include "shell/money_text.h"
#include "stats/stat_controller.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

// NextMoney is the amount the next tap will run to, so it is read before the tap as the expected
// value. The first tap must bring the counter to 1 and leave 124 or -122 as the amount after it.
TEST(DeveloperScene, TheMoneyTrialRunsTheCounterToEachAmountInTurn) {
  testing::EnsureQtApp();
  drive::Driver driver(testing::StandInDriverOptions({GameType::BLACKJACK}));
  ASSERT_EQ(driver.StartError(), "");
  ASSERT_EQ(driver.Execute("scene TestScene"), "ok");
  ASSERT_EQ(driver.Execute("wait 0.5"), "ok");
  engine::Node* holder = driver.GetWorld().LayerRoot(engine::Layer::GameUi).Find("testScene");
  ASSERT_NE(holder, nullptr);
  auto* scene = holder->GetComponent<TestScene>();
  auto* counter = holder->Require("moneyPanel").GetComponent<MoneyRunAnimation>();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(counter, nullptr);
  int expected = 1;
  for (int tap = 0; tap < 4; ++tap) {
    ASSERT_EQ(scene->NextMoney(), expected);
    ASSERT_EQ(driver.Execute("tap money"), "ok");
    // Read straight after the tap: the scene has already moved on to the following amount while
    // the counter is still due to show the earlier one, kept in expected until the end of the
    // pass.
    const int next = scene->NextMoney();
    EXPECT_TRUE(next == expected + 123 || next == expected - 123) << next;
    ASSERT_EQ(driver.Execute("wait 1"), "ok");
    EXPECT_EQ(counter->GetCurrentMoneyValue(), Money(expected)) << "tap " << tap;
    EXPECT_EQ(holder->Require("moneyPanel").Text(), Utility::ConvertMoneyNormal(Money(expected))) << "tap " << tap;
    expected = next;
  }
}

}  // namespace
}  // namespace baize::app

namespace baize::app {
namespace {

using enum GameType;

// The chart trials give their games new figures and show them: the bars lower a biggest win
// before they raise it, the pie adds a run of losses of its own length to each game.
TEST(DeveloperScene, TheChartTrialsGiveTheirGamesFiguresAndShowThem) {
  testing::EnsureQtApp();
  drive::Driver driver(testing::StandInDriverOptions({BLACKJACK}));
  ASSERT_EQ(driver.StartError(), "");
  // Far above the 99999999 that bounds the check below, so the test fails if the bar trial can
  // only raise a biggest win: blackjack would still hold 500000000.
  StatController::Blackjack().ReportBiggestWin(Money(500000000));
  // One loss beforehand shows whether the pie trial adds to a record or overwrites it.
  StatController::Stud5().ReportLose();
  ASSERT_EQ(driver.Execute("scene TestScene"), "ok");
  ASSERT_EQ(driver.Execute("wait 0.5"), "ok");
  engine::Node& view = driver.GetWorld().LayerRoot(engine::Layer::GameUi).Find("testScene")->Require("view");
  EXPECT_TRUE(view.Require("cardRow").ActiveSelf());

  ASSERT_EQ(driver.Execute("tap barChart"), "ok");
  ASSERT_EQ(driver.Execute("wait 3"), "ok");
  const GameType chartGames[] = {BACCARAT,    BAN_LUCK, BLACKJACK,    CARIBEAN_POKER, HIGH_LOW,
                                 LET_IT_RIDE, MIS_STUD, JUBILEE_DRAW, SICBO,          SPANISH21};
  // Gathers the highest win over the ten games, which the first bar is compared with further down.
  Money largest;
  for (GameType game : chartGames) {
    const Money& win = StatController::GetReporter(game)->GetBiggestWin();
    EXPECT_TRUE(Money(100) <= win && win < Money(99999999)) << static_cast<int>(game);
    if (largest < win) largest = win;
  }
  EXPECT_FALSE(view.Require("cardRow").ActiveSelf());
  engine::Node& bars = view.Require("barChartView").Require("bars");
  // Ten games are given wins but five bars are drawn, and the first has to carry the largest win
  // in its short form.
  ASSERT_EQ(bars.Children().size(), 5U);
  EXPECT_EQ(std::get<std::string>(bars.Children().front()->Property("value")), Utility::ConvertToKM(largest));

  ASSERT_EQ(driver.Execute("tap pieChart"), "ok");
  ASSERT_EQ(driver.Execute("wait 3"), "ok");
  int total = 0;
  for (GameType game : chartGames) {
    const int losses = StatController::GetReporter(game)->GetLose();
    // The range is a run of 10 to 199 losses on top of none.
    EXPECT_TRUE(losses >= 10 && losses < 200) << static_cast<int>(game);
    total += losses;
  }
  // Stud5 is not among chartGames, so it is checked apart and added to the total by hand. Its
  // range sits one higher, 11 to 200, because of the loss reported at the start.
  const int stud = StatController::Stud5().GetLose();
  EXPECT_TRUE(stud >= 11 && stud < 201) << stud;
  EXPECT_FALSE(view.Require("barChartView").ActiveSelf());
  engine::Node& pie = view.Require("loseChartView");
  EXPECT_TRUE(pie.ActiveSelf());
  // With ten games at 10 losses and Stud5 at 11, the caption would have to read "Total lose: 111".
  EXPECT_EQ(std::get<std::string>(pie.Property("caption")), "Total lose: " + std::to_string(total + stud));
}

}  // namespace
}  // namespace baize::app
