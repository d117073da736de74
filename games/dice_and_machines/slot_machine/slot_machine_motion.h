// SlotMachineMotion: the machine's moves as routines of its own component rather than tweens, so
// that they end with the machine and nothing of it outlives a frame it is not in.
#pragma once

#include <functional>

#include "engine/routine.h"
#include "engine/tween.h"

namespace baize {

// Calls apply with the eased share of the time gone, once a frame of game time, ending on 1.
engine::Routine Animate(float seconds, engine::Ease ease, std::function<void(float)> apply);

}  // namespace baize
