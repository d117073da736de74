/*
 * Remembers when the daily award was last given, in the current world and in the player store, and
 * grants the next one. Stored text passes through ParseFields and MakeTime, which accept only six
 * numbers that form a real date and time. CheckAndReward reloads that time, compares it with
 * Vietnam time, stores the new one, then recharges the refills and broadcasts. GetTimeSpanLeft
 * reads only the cached time, so Init has to run before it for the stored value to count.
 */
#include "shell/slot_machine_time_counter.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

using engine::AppClock;
using engine::DateTime;

constexpr int64_t kTicksPerDay = 86'400 * AppClock::kTicksPerSecond;

struct CounterState {
  DateTime lastReceive = SlotMachineTimeCounter::kStartTime;
};

CounterState& State() { return engine::World::Current().Singleton<CounterState>(); }

// The fields as a valid time, normalised with its day of the week and of the year.
std::optional<DateTime> MakeTime(int year, int month, int day, int hour, int minute, int second) {
  // The day has only a lower bound here; one too large for its month is caught by the round trip
  // through ticks below.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  const DateTime t = AppClock::FromTicks(AppClock::ToTicks({year, month, day, hour, minute, second}));
  if (t.day != day) return std::nullopt;  // 31 April and the like roll over
  return t;
}

std::optional<DateTime> ParseFields(std::string_view text) {
  std::vector<int> fields;
  // Text after a sixth comma is ignored, while "2024,5,10" runs out of commas at three fields and
  // is refused below.
  while (fields.size() < 6) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "7x".
    if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
    fields.push_back(value);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (fields.size() < 6) return std::nullopt;
  return MakeTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

}  // namespace

void SlotMachineTimeCounter::Init() {
  const std::string text = MyPlayerDataSaver::GetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket);
  // Empty text takes the start time silently; malformed text also logs a warning.
  if (text.empty()) {
    State().lastReceive = kStartTime;
    return;
  }
  if (const std::optional<DateTime> last = ParseFields(text)) {
    State().lastReceive = *last;
    return;
  }
  engine::World::Current().GetLog().Warning("Error getting last time receive free slot machine ticket");
  State().lastReceive = kStartTime;
}

void SlotMachineTimeCounter::SaveLastTimeReceive() {
  const DateTime& t = State().lastReceive;
  std::string text;
  // Same order as MakeTime's parameters, so ParseFields can read the text back.
  for (const int field : {t.year, t.month, t.day, t.hour, t.minute, t.second}) {
    text += (text.empty() ? "" : ",") + std::to_string(field);
  }
  MyPlayerDataSaver::SetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket, text);
}

const DateTime& SlotMachineTimeCounter::LastReceiveFreeTicketTime() { return State().lastReceive; }

DateTime SlotMachineTimeCounter::GetNextDay7(const DateTime& t) {
  // Adding the day in ticks carries over month and year ends: 31 December 2024 at 15:00 gives 1
  // January 2025.
  const DateTime next = AppClock::FromTicks(AppClock::ToTicks(t) + kTicksPerDay);
  return AppClock::FromTicks(AppClock::ToTicks({next.year, next.month, next.day, 7, 0, 0}));
}

int64_t SlotMachineTimeCounter::GetTimeSpanLeft() {
  // After an award on 10 May at 15:00 the target is 11 May at 07:00, so at 23:00 on the 10th eight
  // hours are left.
  return AppClock::ToTicks(GetNextDay7(State().lastReceive)) - Utility::VietnamNowTicks();
}

bool SlotMachineTimeCounter::CheckCanAward(const DateTime& now, const DateTime& last) {
  if (now.year > last.year) return true;
  if (now.month > last.month) return true;
  if (now.day > last.day) return true;
  // Within one day only crossing 07:00 counts: an award at 06:30 allows another at 07:00, one at
  // 07:00 does not.
  return now.day == last.day && now.hour >= 7 && last.hour < 7;
}

void SlotMachineTimeCounter::CheckAndReward() {
  Init();
  const DateTime now = Utility::VietnamNow();
  if (!CheckCanAward(now, State().lastReceive)) {
    engine::World::Current().GetLog().Info("Already receive free slot sticket");
    return;
  }
  // The time is replaced before the broadcast, so a listener that asks again finds the award
  // already taken.
  State().lastReceive = now;
  SaveLastTimeReceive();
  UserController::GetInstance().RechargeRefillMoney();
  engine::World::Current().Bus().Broadcast(MessengerDefine::OnSlotMachineFinishCountReceiveTicket);
}

}  // namespace baize
