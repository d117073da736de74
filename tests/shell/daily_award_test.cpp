/*
 * Drives the daily award with a clock the test sets, from the stored time of the last award
 * through the count-down label to the tickets and refills that are paid. A label keeps the
 * count-down going, and when it ends a bus message reaches the listener that adds tickets, so a
 * test opens a table before it lets time pass. The last two tests call the due rule and the text
 * format directly, with no world. All times are written in the app clock's own zone and converted
 * once, which keeps them independent of the device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/node.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/player_pref_key.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/slot_machine_time_counter.h"
#include "shell/slot_machine_time_counter_text.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::AppClock;
using engine::DateTime;
namespace Key = PlayerPrefKey;

// Takes a time on the app clock's wall and gives the UTC milliseconds the test world expects: the
// clock's fixed offset and the Unix epoch come off in ticks, and 10,000 ticks make a millisecond.
int64_t UtcMillisAt(const DateTime& appClock) {
  return (AppClock::ToTicks(appClock) - AppClock::kOffsetTicks - AppClock::kUnixEpochTicks) / 10'000;
}

engine::Node& AddCountDownLabel(testing::TestWorld& world) {
  engine::Node& label =
      engine::Node::Create(world->LayerRoot(engine::Layer::GameUi), "ticketTime", engine::LabelVisual{});
  label.AddComponent<SlotMachineTimeCounterText>();
  return label;
}

// What a table does at its start: its top bar's count-down, and the listener that adds the tickets.
engine::Node& OpenTable(testing::TestWorld& world) {
  world->Bus().AddListener<>(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [] {
    SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_TICKET, true);
  });
  return AddCountDownLabel(world);
}

int Refills() { return UserController::GetInstance().TimeRefillMoney(); }

// Sets the process time zone for one scope. The destructor puts the old one back, so a zone can't
// leak into later tests.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // Copied into a string because setenv may overwrite the text getenv points to.
    if (const char* old = std::getenv("TZ")) old_ = old;
    had_ = std::getenv("TZ") != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    // A variable that was set but empty is restored as empty; one that was not set at all is
    // removed again.
    had_ ? setenv("TZ", old_.c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(DailyAward, GrantsOnceAtSevenAfterASleepTwoLabelsAndARestartInAnyDeviceZone) {
  // POSIX zone signs run backwards: PST8PDT lies eight hours behind UTC, JST-9 nine hours ahead.
  for (const char* zone : {"UTC0", "PST8PDT", "JST-9"}) {
    SCOPED_TRACE(zone);
    // Declared before the world, so the zone is in force for the world's whole life and is
    // restored only after the world is gone.
    const ZoneScope scope(zone);
    testing::TestWorld world;
    world->Prefs().SetString(Key::SlotMachineLastTimeReceiveFreeTicket, "2024,5,10,7,0,5");
    // A fresh store starts with 10 refills, which is also what the award sets, so the count must
    // begin at 0 for the award to show.
    world->Prefs().SetInt(Key::UserRefillMoneyCount, 0);
    world->Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), 12);
    world.SetUtcMillis(UtcMillisAt({2024, 5, 11, 0, 30, 0}));
    engine::Node& label = OpenTable(world);
    // A second label counts down beside the first. If each paid, the tickets would end at 72
    // instead of 12 + 30 = 42.
    AddCountDownLabel(world);
    world->StepSeconds(3.5);
    // 7:00:00 less 0:30:03; the half second begun after the third tick isn't shown.
    EXPECT_EQ(label.Text(), "6:29:57");
    EXPECT_EQ(Refills(), 0);

    world->SendPause(true);  // the phone sleeps until just before seven
    world.SetUtcMillis(UtcMillisAt({2024, 5, 11, 6, 59, 50}));
    world->SendPause(false);
    // 6:59:50 plus 9.5 s is half a second short of seven; the next second crosses it.
    world->StepSeconds(9.5);
    EXPECT_EQ(Refills(), 0);
    world->StepSeconds(1);
    EXPECT_EQ(Refills(), 10);
    EXPECT_EQ(world->Prefs().GetInt(SlotMachineTicketStore::FreeTicketKey()), 42);
    EXPECT_EQ(world->Prefs().GetString(Key::SlotMachineLastTimeReceiveFreeTicket), "2024,5,11,7,0,0");

    // 7 is a mark: another award after the restart would put the count back to 10.
    UserController::GetInstance().TimeRefillMoney(7);
    world.Restart();
    OpenTable(world);
    world->StepSeconds(3);
    EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 42);
    EXPECT_EQ(Refills(), 7);
  }
}

TEST(DailyAward, TheCountDownRunsToSevenOfTheDayAfterTheLastAwardOrAtOnceWhenNoneIsReadable) {
  struct Case {
    const char* last;
    DateTime now;
    const char* left;
    double awardAfter;  // seconds after the label is enabled; 0: none soon
    bool warns = false;
  };
  const Case cases[] = {
      {"2024,5,10,7,0,5", {2024, 5, 11, 6, 59, 54}, "0:6", 6},
      {"2024,5,10,3,30,0", {2024, 5, 10, 3, 30, 1}, "27:29:59", 0},  // late after missed days: still 07:00
      {"", {2024, 5, 10, 3, 30, 1}, "0:0", 1},                       // a fresh install
      {"2024,5,10", {2024, 5, 10, 3, 30, 1}, "0:0", 1, true},
      {"2024,5,x,7,0,0", {2024, 5, 10, 3, 30, 1}, "0:0", 1, true},
      {"2024,2,30,7,0,0", {2024, 5, 10, 3, 30, 1}, "0:0", 1, true},
  };
  for (const Case& c : cases) {
    // The stored text names the case, so a failure tells which row it came from.
    SCOPED_TRACE(c.last);
    testing::TestWorld world;
    world->Prefs().SetString(Key::SlotMachineLastTimeReceiveFreeTicket, c.last);
    world->Prefs().SetInt(Key::UserRefillMoneyCount, 0);
    world.SetUtcMillis(UtcMillisAt(c.now));
    SlotMachineTimeCounter::Init();
    EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft(SlotMachineTimeCounter::GetTimeSpanLeft()), c.left);
    EXPECT_EQ(world->GetLog().WarningCount() > 0, c.warns);
    OpenTable(world);
    // Stops a tenth of a second short of the expected award; the 0.2 s further down then steps
    // across it. Rows with 0 are only watched for ten seconds without an award.
    world->StepSeconds(c.awardAfter > 0 ? c.awardAfter - 0.1 : 10);
    EXPECT_EQ(Refills(), 0);
    if (c.awardAfter == 0) continue;
    world->StepSeconds(0.2);
    EXPECT_EQ(Refills(), 10);
    EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 30);
  }
}

TEST(DailyAward, IsDueOnALaterDayOrWhenSevenHasBeenCrossed) {
  struct Case {
    DateTime last;
    DateTime now;
    bool due;
  };
  const Case cases[] = {
      {{2024, 12, 31, 7, 0, 0}, {2025, 1, 1, 7, 0, 0}, true},
      {{2024, 5, 10, 6, 59, 59}, {2024, 5, 10, 7, 0, 0}, true},
      {{2024, 5, 10, 7, 0, 0}, {2024, 5, 10, 23, 59, 59}, false},
      {{2024, 5, 10, 23, 0, 0}, {2024, 5, 11, 0, 30, 0}, true},  // a later day, before seven
      {{2024, 5, 10, 3, 0, 0}, {2024, 5, 10, 6, 0, 0}, false},
      {{2025, 3, 10, 7, 0, 0}, {2024, 5, 10, 7, 0, 0}, true},  // a clock set back: the months still compare
  };
  // The rows list the last award first, but the call takes the current time first.
  for (const Case& c : cases) EXPECT_EQ(SlotMachineTimeCounter::CheckCanAward(c.now, c.last), c.due);
}

TEST(DailyAward, TheLabelShowsHoursOnlyFromAnHourUpAndNoLeadingZeros) {
  constexpr int64_t s = AppClock::kTicksPerSecond;
  EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft((7 * 3600 + 5 * 60 + 9) * s), "7:5:9");
  EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft((30 * 3600 + 12) * s), "30:0:12");
  EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft(59 * 60 * s), "59:0");
  // Ticks are cut down to whole seconds, so 0.9 s reads as nothing left; a time already past also
  // stops at 0:0 and doesn't go negative.
  EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft(s * 9 / 10), "0:0");
  EXPECT_EQ(SlotMachineTimeCounterText::FormatTimeLeft(-3 * s), "0:0");
}

}  // namespace
}  // namespace baize
