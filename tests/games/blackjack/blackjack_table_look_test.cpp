// The blackjack tables as a player sees them mid-game, through the tables themselves: bets placed
// on the main spot and a side bet, Spanish 21 split into four hands with the one in play lit, and
// a settled round. Each screen is held to the look's floors, and to the window at every shape;
// with BAIZE_SHOTS set to a folder each is saved there as a PNG.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <cstdlib>
#include <string>

#include "games/blackjack/blackjack_result_strip.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_harness.h"
#include "tests/support/look_floors.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

using testing::C;
using testing::Table;

// fewestGold: a screen that offers an action shows its main one in gold.
void Check(Table& t, const std::string& name, int fewestGold = 1) {
  t.Seconds(1);
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  testing::CheckFloors(t.stage.Host().Window().contentItem(), {.fewestGold = fewestGold, .kitScene = false});
  testing::CheckAtEveryShape(t.stage.Host().Window(), [&t] { t.Seconds(0.1); });
  if (const char* folder = std::getenv("BAIZE_SHOTS")) {
    const std::string file = std::string(folder) + "/table-" + name + ".png";
    EXPECT_TRUE(t.stage.Host().Window().grabWindow().save(QString::fromStdString(file))) << file;
  }
}

TEST(BlackjackTableLook, BettingDecidingFourSplitHandsAndTheResult) {
  Table t(true, true, false, 5'000);
  t.Open();
  t.Chip(100);
  t.table->Flow().OnOk();
  t.Seconds(1);
  t.table->Flow().OnEnter();
  t.Chip(25);
  Check(t, "betting");

  // Dealer 6-9; 8-8 split, the first 8-8 split again; long hands of small cards.
  t.Stack({C(6, 'd'), C(9, 'c'), C(8, 's'), C(8, 'h'), C(8, 'c'), C(8, 'd'), C(2, 's'), C(3, 'h'), C(2, 'h'), C(3, 'd'),
           C(2, 'c'), C(14, 's'), C(4, 's'), C(5, 'c'), C(2, 'd'), C(7, 'h'), C(9, 'd')});
  t.table->Flow().OnOk();  // the Match OK deals: 21+3 is off
  t.PlayOn();
  const auto act = [&t](void (BlackjackTableScene::*action)()) {
    ASSERT_FALSE(t.Shown().empty());
    (t.table->*action)();
    t.PlayOn();
  };
  act(&BlackjackTableScene::OnClickSplit);  // pots 1 and 2
  act(&BlackjackTableScene::OnClickSplit);  // pot 1 into 3 and 4
  act(&BlackjackTableScene::OnClickHit);    // pot 3: 8-2-2
  act(&BlackjackTableScene::OnClickHit);    // 8-2-2-3
  act(&BlackjackTableScene::OnClickStand);
  act(&BlackjackTableScene::OnClickHit);  // pot 4: 8-3-2
  act(&BlackjackTableScene::OnClickHit);  // 8-3-2-A
  act(&BlackjackTableScene::OnClickStand);
  act(&BlackjackTableScene::OnClickSplit);  // pot 2 into 5 and 6
  act(&BlackjackTableScene::OnClickHit);    // pot 5: 8-4-2
  EXPECT_EQ(t.table->Server().GetCurrentPot(), 5);
  EXPECT_TRUE(t.Offers(BlackjackButton::Hit));
  Check(t, "deciding-four-hands");

  act(&BlackjackTableScene::OnClickStand);
  t.table->OnClickDouble();  // pot 6: 8-5-7, then the dealer busts on 9
  const BlackjackPotInfo& last = *t.table->GetWidgets().strip->Pot(6);
  for (int i = 0; i < 120 && last.Text().rfind("Win", 0) != 0; ++i) t.Seconds(0.25);
  EXPECT_EQ(last.Text().rfind("Win", 0), 0U) << last.Text();
  EXPECT_EQ(t.roundsEnded, 0);
  Check(t, "result", 0);
}

}  // namespace
}  // namespace baize
