/*
 * Registers the ticket listener, asks the menus, if connected, for the isolate change log, and
 * starts a routine that after a short wait asks for the collection's change log or the edition's
 * game list.
 */
#include "app/table_start_stand_in.h"

#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/table_menus.h"

namespace baize::app {

void TableStartStandIn::Start() {
  GetWorld().Bus().AddListener<>(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [] {
    SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_TICKET, true);
  });
  if (TableMenus* menus = TableMenuHooks::Get().menus) menus->CheckIsolateChangeLog();
  StartRoutine(AfterConfigCheck());
}

engine::Routine TableStartStandIn::AfterConfigCheck() {
  co_await engine::RealSeconds(kConfigCheckDelay);
  // Read again after the wait, since the hook may have changed meanwhile.
  TableMenus* menus = TableMenuHooks::Get().menus;
  if (menus == nullptr) co_return;
  if (Utility::IsAllInOneApp()) {
    menus->CheckChangeLog();
  } else {
    co_await menus->InitListGameInfo();
  }
}

}  // namespace baize::app
