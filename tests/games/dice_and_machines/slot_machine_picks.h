// Stacks the slot machine's next window: the draws that bring each reel's rows up, taken in order
// from what each draw leaves of the strip's shown entries.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/random.h"
#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

namespace baize::testing {

// Hands out the given draws, then the seeded ones.
class PickedRandom final : public engine::Random {
 public:
  explicit PickedRandom(std::deque<int> picks) : Random(7), picks_(std::move(picks)) {}
  int Range(int min, int max) override {
    if (picks_.empty()) return Random::Range(min, max);
    const int pick = picks_.front();
    picks_.pop_front();
    EXPECT_TRUE(pick >= min && pick < max) << pick << " outside [" << min << ", " << max << ")";
    return pick;
  }

 private:
  std::deque<int> picks_;
};

inline std::deque<int> PicksFor(const SlotMachineWindows& windows) {
  std::deque<int> picks;
  const std::vector<SlotMachineSlotItemType> strip = SlotMachineServer::ReelStrip();
  for (const SlotMachineWindow& window : windows) {
    const auto shown = SlotMachineServer::ShownEntries(strip);
    std::vector<SlotMachineSlotItemType> left(shown.begin(), shown.end());
    for (const SlotMachineSlotItemType symbol : window) {
      const auto at = std::find(left.begin(), left.end(), symbol);
      picks.push_back(static_cast<int>(at - left.begin()));
      left.erase(at);
    }
  }
  return picks;
}

}  // namespace baize::testing
