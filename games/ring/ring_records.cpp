/*
 * Looks up and sums pot entries by scanning for the seat's id, and folds a finished hand's pots
 * into one per winner and side.
 */
#include "games/ring/ring_records.h"

namespace baize {

RingPotPlayer& RingPot::GetPotPlayer(int id) {
  for (RingPotPlayer& entry : players) {
    if (entry.id == id) return entry;
  }
  return players.front();
}

const RingPotPlayer* RingPot::FindPotPlayer(int id) const {
  for (const RingPotPlayer& entry : players) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

// An empty pot gives true, as no entry is there to fail.
bool RingPot::ContainAllPlayerInThisPot(const std::unordered_map<int, Money>& listPlayerID) const {
  for (const RingPotPlayer& entry : players) {
    if (!listPlayerID.contains(entry.id)) return false;
  }
  return true;
}

void RingPot::UpdateStackOfPlayer(int id, const Money& stackChange) {
  for (RingPotPlayer& entry : players) {
    if (entry.id == id) entry.stack += stackChange;
  }
}

Money RingPot::Total() const {
  Money total;
  for (const RingPotPlayer& entry : players) total += entry.stack;
  return total;
}

std::vector<RingPot> MergePotEndGame(std::vector<RingPot> listPot) {
  std::vector<RingPot> merged;
  for (RingPot& pot : listPot) {
    RingPot* same = nullptr;
    for (RingPot& kept : merged) {
      // Only whether a low winner exists is compared, not which seat it is.
      if (kept.winPlayerID == pot.winPlayerID && kept.HaveLowHandWinPlayer() == pot.HaveLowHandWinPlayer()) {
        same = &kept;
      }
    }
    if (same == nullptr) {
      merged.push_back(std::move(pot));
    } else {
      // A seat that won 300 and then 120 on the same side ends with 420 in its first pot. The
      // other entries keep that first pot's stacks, so Total() of a merged pot is not the sum of
      // the pots.
      same->GetWinPlayer().stack += pot.GetPotPlayer(pot.winPlayerID).stack;
    }
  }
  return merged;
}

const RingTimings& RingTimings::GetInstance() {
  static const RingTimings instance;
  return instance;
}

}  // namespace baize
