// The developers' scene: the money trial runs the counter to its amount, then walks that amount
// by 123 either way.
#include "app/test_scene.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "shell/money_run_animation.h"
#include "shell/money_text.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize::app {
namespace {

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
