#include "games/ring/ring_records.h"

namespace baize {

Stud5PotPlayer& Stud5Pot::GetPotPlayer(int id) {
  for (Stud5PotPlayer& entry : players) {
    if (entry.id == id) return entry;
  }
  return players.front();
}

const Stud5PotPlayer* Stud5Pot::FindPotPlayer(int id) const {
  for (const Stud5PotPlayer& entry : players) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

bool Stud5Pot::ContainAllPlayerInThisPot(const std::unordered_map<int, Money>& listPlayerID) const {
  for (const Stud5PotPlayer& entry : players) {
    if (!listPlayerID.contains(entry.id)) return false;
  }
  return true;
}

void Stud5Pot::UpdateStackOfPlayer(int id, const Money& stackChange) {
  for (Stud5PotPlayer& entry : players) {
    if (entry.id == id) entry.stack += stackChange;
  }
}

Money Stud5Pot::Total() const {
  Money total;
  for (const Stud5PotPlayer& entry : players) total += entry.stack;
  return total;
}

std::vector<Stud5Pot> MergePotEndGame(std::vector<Stud5Pot> listPot) {
  std::vector<Stud5Pot> merged;
  for (Stud5Pot& pot : listPot) {
    Stud5Pot* same = nullptr;
    for (Stud5Pot& kept : merged) {
      if (kept.winPlayerID == pot.winPlayerID && kept.HaveLowHandWinPlayer() == pot.HaveLowHandWinPlayer()) {
        same = &kept;
      }
    }
    if (same == nullptr) {
      merged.push_back(std::move(pot));
    } else {
      same->GetWinPlayer().stack += pot.GetPotPlayer(pot.winPlayerID).stack;
    }
  }
  return merged;
}

const Stud5Constant& Stud5Constant::GetInstance() {
  static const Stud5Constant instance;
  return instance;
}

}  // namespace baize
