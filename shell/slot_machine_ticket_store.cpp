#include "shell/slot_machine_ticket_store.h"

#include "engine/world.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

SlotMachineTicketStore::Counts& SlotMachineTicketStore::State() { return engine::World::Current().Singleton<Counts>(); }

SlotMachineTicketStore::Counts& SlotMachineTicketStore::Loaded() {
  if (!State().loaded) GetTicketCount();
  return State();
}

std::string SlotMachineTicketStore::FreeTicketKey() {
  return std::string(PlayerPrefKey::SlotMachineTicketCount) + "_freeTicketCount";
}

std::string SlotMachineTicketStore::AdsTicketKey() {
  return std::string(PlayerPrefKey::SlotMachineTicketCount) + "_adsTicketCount";
}

int SlotMachineTicketStore::GetTicketCount() {
  Counts& counts = State();
  counts.free = MyPlayerDataSaver::GetInt(FreeTicketKey(), 0);
  counts.ads = MyPlayerDataSaver::GetInt(AdsTicketKey(), 0);
  counts.loaded = true;
  return counts.free + counts.ads;
}

void SlotMachineTicketStore::IncreaseTicket(int count, bool isFree) {
  Counts& counts = Loaded();
  (isFree ? counts.free : counts.ads) += count;
  SaveTicket();
}

void SlotMachineTicketStore::SaveTicket() {
  const Counts& counts = Loaded();
  MyPlayerDataSaver::SetInt(FreeTicketKey(), counts.free);
  MyPlayerDataSaver::SetInt(AdsTicketKey(), counts.ads);
}

}  // namespace baize
