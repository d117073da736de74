// WinStacks: how a board or race table lays a win out beside its spot, in stacks that add up to
// the win: one for an even-money win, else one a unit of the pay up to one a place, the win shared
// among them in whole chips, the first ones taking what does not share evenly. LayWinStacks flies
// them there in turn.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "tablekit/chip_view.h"

namespace baize {

class BaseGameScene;

std::vector<Money> WinStacks(const Money& win, int pays, size_t places);

// The places a spot's chips stand on: each offset from the spot's centre, on the felt.
std::vector<engine::Vec3> PlacesAround(engine::Vec3 centre, std::span<const engine::Vec3> offsets);

// The win's stacks flying from the dealer to the places, one after another with a pause at the
// table's speed after each; a table that keeps a spot's chips hears each stack as it is laid.
engine::Routine LayWinStacks(const BaseGameScene& table, BaseChipController& chips, Money win, int pays,
                             std::vector<engine::Vec3> places, double pause,
                             std::function<void(const ChipStack&)> laid = {});

}  // namespace baize
