// Flights across the table between nodes of different parents: a bet to the pot, a won pot to its
// winner. The path runs in canvas space, so the two ends may sit under any parents and scales.
#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/tween.h"

namespace baize {

// Moves node from where it stands to the canvas point over seconds, then calls done. Ends quietly
// when the node is destroyed on the way.
engine::TweenRef FlyTo(engine::Node& node, engine::Vec2 canvasPoint, float seconds, engine::Ease ease,
                       std::function<void()> done = {});

}  // namespace baize
