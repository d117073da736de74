// The one fade of the table widgets: a group fade of a node in or out over a time, with an
// optional delay before a hide. A show cancels every fade and pending hide of the node, so a
// banner shown again before its old hide came stays up; a later fade wins over an earlier one.
#pragma once

#include <functional>

#include "engine/node.h"

namespace baize::Fade {

// Activates the node and fades its group alpha from `from` (the current alpha when negative) to 1.
void In(engine::Node& node, float seconds, float from = -1);
// Fades to 0 after delay seconds of game time, then deactivates it (when deactivate) and calls done.
void Out(engine::Node& node, float seconds, float delay = 0, bool deactivate = true, std::function<void()> done = {});
// Fades to any alpha, leaving the node active.
void To(engine::Node& node, float alpha, float seconds);
// Ends every fade of the node where it stands.
void Stop(engine::Node& node);
// Whether a hide of the node is pending or running.
bool Hiding(const engine::Node& node);

}  // namespace baize::Fade
