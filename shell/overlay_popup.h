// The show and hide of a full-screen panel: a mask that dims and blocks the whole window from the
// first frame to the last, and on it the panel that grows in and fades out with the popups'
// shared animation. The panel's root holds two parts: "mask" and "panel".
#pragma once

#include <functional>

#include "engine/node.h"

namespace baize::Utility {

// Activates the root, fades the mask in and grows the panel; then the callback.
void ShowOverlay(engine::Node& root, std::function<void()> shown = {});
// Fades both out, then the callback, or, without one, deactivates the root.
void HideOverlay(engine::Node& root, std::function<void()> hidden = {});

}  // namespace baize::Utility
