/*
 * Splits a win into chip stacks, capped by the places on offer, and lays them one at a time.
 */
#include "games/dice_and_machines/win_stacks.h"

#include <algorithm>
#include <utility>

#include "shell/even_shares.h"
#include "tablekit/base_game_scene.h"

namespace baize {

std::vector<Money> WinStacks(const Money& win, int pays, size_t places) {
  if (pays <= 1 || places <= 1) return {win};
  // Pay 5 over 3 places asks for 3 stacks; the test above keeps negative pays out of the cast.
  return EvenShares(win, std::min(static_cast<size_t>(pays), places));
}

std::vector<engine::Vec3> PlacesAround(engine::Vec3 centre, std::span<const engine::Vec3> offsets) {
  std::vector<engine::Vec3> places;
  for (const engine::Vec3& offset : offsets) places.push_back({centre.x + offset.x, centre.y + offset.y, 0});
  return places;
}

// The table and chips are held by reference across each wait, so both must outlive the routine.
engine::Routine LayWinStacks(const BaseGameScene& table, BaseChipController& chips, Money win, int pays,
                             std::vector<engine::Vec3> places, double pause,
                             std::function<void(const ChipStack&)> laid) {
  const std::vector<Money> stacks = WinStacks(win, pays, places.size());
  // With no places WinStacks still returns one stack, so the second bound keeps places[i] in
  // range.
  for (size_t i = 0; i < stacks.size() && i < places.size(); ++i) {
    const ChipStack stack = chips.AddChipWin(stacks[i], places[i]);
    if (laid) laid(stack);
    co_await table.Wait(pause);
  }
}

}  // namespace baize
