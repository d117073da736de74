// The daily tickets on a table's top bar: the dot follows the tickets within half a second, the
// count-down is there from the first frame, and the day's award lands in the store once.
#include "shell/top_bar_controller.h"

#include <gtest/gtest.h>

#include "shell/slot_machine_ticket_store.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

TEST(TopBarTickets, TheDotFollowsTheTicketsWithinHalfASecond) {
  testing::EnsureQtApp();
  drive::Driver driver(testing::StandInDriverOptions({GameType::BLACKJACK}));
  ASSERT_EQ(driver.Execute("open BlackJack"), "ok");
  engine::Node& notice = driver.GetWorld().LayerRoot(engine::Layer::GameUi).Require("slotMachineNotice");
  EXPECT_NE(driver.GetWorld().LayerRoot(engine::Layer::GameUi).Require("awardTime").Text(), "");
  EXPECT_FALSE(notice.ActiveSelf());
  // A fresh player's first day: the award comes once the count-down has looked at the clock.
  ASSERT_EQ(driver.Execute("wait 3"), "ok");
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 30);
  EXPECT_TRUE(notice.ActiveSelf());
  driver.GetWorld().Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), 0);
  ASSERT_EQ(driver.Execute("wait 0.5"), "ok");
  EXPECT_FALSE(notice.ActiveSelf());
  SlotMachineTicketStore::IncreaseTicket(1, false);
  ASSERT_EQ(driver.Execute("wait 0.5"), "ok");
  EXPECT_TRUE(notice.ActiveSelf());
}

}  // namespace
}  // namespace baize
