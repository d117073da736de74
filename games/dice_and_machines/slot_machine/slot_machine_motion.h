// SlotMachineMotion: the machine's moves as routines of its own component rather than tweens, so
// that they end with the machine, and on real time: the machine plays the same over a table whose
// game time stands still (a paused race).
#pragma once

#include <functional>

#include "engine/routine.h"
#include "engine/tween.h"

namespace baize {

// Calls apply with the eased share of the real time gone, once a frame, ending on 1.
engine::Routine Animate(float seconds, engine::Ease ease, std::function<void(float)> apply);
// The popup's open and close: the mask fades while the panel grows in or fades out; a closed
// root is deactivated.
engine::Routine AnimOpen(engine::NodeRef mask, engine::NodeRef panel);
engine::Routine AnimClose(engine::NodeRef root, engine::NodeRef mask, engine::NodeRef panel);
}  // namespace baize
