#include "shell/slot_machine_ticket_store.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/world.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"

namespace baize {

namespace {

// The stored counts are the player's file: a sum of two, or a gift on top of one, stops at the
// ends of the range instead of overflowing.
int AddCapped(int a, int b) { return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, INT_MAX)); }

}  // namespace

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
  // A count below nothing reads as none.
  counts.free = std::max(0, MyPlayerDataSaver::GetInt(FreeTicketKey(), 0));
  counts.ads = std::max(0, MyPlayerDataSaver::GetInt(AdsTicketKey(), 0));
  counts.loaded = true;
  return AddCapped(counts.free, counts.ads);
}

void SlotMachineTicketStore::IncreaseTicket(int count, bool isFree) {
  Counts& counts = Loaded();
  int& kept = isFree ? counts.free : counts.ads;
  kept = AddCapped(kept, count);
  SaveTicket();
}

void SlotMachineTicketStore::DecreaseTicket() {
  Counts& counts = Loaded();
  if (counts.free > 0) {
    --counts.free;
  } else if (counts.ads >= 1) {
    --counts.ads;
  }
  SaveTicket();
}

void SlotMachineTicketStore::SaveTicket() {
  const Counts& counts = Loaded();
  MyPlayerDataSaver::SetInt(FreeTicketKey(), counts.free);
  MyPlayerDataSaver::SetInt(AdsTicketKey(), counts.ads);
}

}  // namespace baize
