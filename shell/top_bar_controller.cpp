#include "shell/top_bar_controller.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/dialog_manager.h"
#include "shell/online_hooks.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/slot_machine_time_counter.h"
#include "shell/slot_machine_time_counter_text.h"

namespace baize {

namespace {
struct SlotMachineSlot {
  SlotMachineOverlay* overlay = nullptr;
};
}  // namespace

void TopBarController::SetSlotMachine(SlotMachineOverlay* overlay) {
  engine::World::Current().Singleton<SlotMachineSlot>().overlay = overlay;
}

void TopBarController::Awake() {
  engine::Node& button = GetNode().Require("slotMachine");
  slotMachineNotice_ = button.Require("slotMachineNotice").GetRef();
  engine::Node& awardTime = button.Require("awardTime");
  // The count-down first ticks a second in: until then the bar shows the time left already, or,
  // when the award is due, the time it will count from once given.
  SlotMachineTimeCounter::Init();
  int64_t left = SlotMachineTimeCounter::GetTimeSpanLeft();
  if (left <= 0) {
    left = engine::AppClock::ToTicks(SlotMachineTimeCounter::GetNextDay7(Utility::VietnamNow())) -
           Utility::VietnamNowTicks();
  }
  awardTime.SetText(SlotMachineTimeCounterText::FormatTimeLeft(left));
  if (awardTime.GetComponent<SlotMachineTimeCounterText>() == nullptr) {
    awardTime.AddComponent<SlotMachineTimeCounterText>();
  }
  if (auto* tap = button.GetComponent<engine::Button>()) tap->AddOnClick([this] { OnClickSlotMachine(); });
}

void TopBarController::Start() {
  if (engine::Node* notice = slotMachineNotice_.get()) notice->SetActive(false);
  StartRoutine(WatchTickets());
}

engine::Routine TopBarController::WatchTickets() {
  while (true) {
    co_await engine::Seconds(kNoticeInterval);
    if (engine::Node* notice = slotMachineNotice_.get()) {
      notice->SetActive(SlotMachineTicketStore::GetTicketCount() > 0);
    }
  }
}

void TopBarController::OnClickSlotMachine() {
  if (SlotMachineOverlay* overlay = GetWorld().Singleton<SlotMachineSlot>().overlay) {
    overlay->Show();
  } else {
    // Until the slot machine's table is in the build, the tap at least tells what is waiting.
    const int tickets = SlotMachineTicketStore::GetTicketCount();
    std::string held = GetWorld().Texts().Get(tickets == 1 ? "tickets.one" : "tickets.many");
    if (size_t at = held.find("{count}"); at != std::string::npos) held.replace(at, 7, std::to_string(tickets));
    DialogManager::Show(held + "\n" + GetWorld().Texts().Get("tickets.later"));
  }
  if (AnalyticsLog* analytics = OnlineHooks::Get().analytics) analytics->LogOpenSlotMachine();
}

}  // namespace baize
