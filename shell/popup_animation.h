// The shared show and hide of every popup. Show: active, group alpha 0 to 1 over 0.35 s while the
// scale grows from 0 to 1 over 0.6 s with a slight overshoot, then the callback. Hide: group
// alpha 1 to 0 over 0.5 s, then the callback, or, without one, the object is deactivated (with a
// callback it stays active at alpha 0, and the callback decides). While it hides, its buttons
// and toggles take no taps and it swallows taps meant for what lies beneath; the next show (or,
// without a callback, the deactivation) brings them back.
//
// Both run in real time, whatever the game clock's scale.
//
// A show and a hide on one object cancel each other: a popup reopened while it fades out stays
// open, and one closed while it grows closes.
#pragma once

#include <functional>

#include "engine/node.h"

namespace baize::Utility {

inline constexpr float kPopupFadeInSeconds = 0.35F;
inline constexpr float kPopupGrowSeconds = 0.6F;
inline constexpr float kPopupFadeOutSeconds = 0.5F;

void AnimShow(engine::Node& go, std::function<void()> callback = {});
void AnimHide(engine::Node& go, std::function<void()> callback = {});
// Whether a hide is fading the object out now.
bool IsHiding(const engine::Node& go);
// Whether any popup is growing in or fading out now: it would stop half drawn under a stopped clock.
bool AnyPopupMoving();

}  // namespace baize::Utility
