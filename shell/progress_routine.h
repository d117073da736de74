// AnimUpdate: a progress routine. After `delay`, it reports progress 0..1 about thirty times over
// `duration` times the open table's time factor (never closer than 0.02 s), ending on 1, then
// calls `final` once. Progress is measured in real time, so a slowed game does not stretch it.
#pragma once

#include <functional>

#include "engine/routine.h"

namespace baize::Utility {

engine::Routine AnimUpdate(float duration, std::function<void(float)> update, std::function<void()> final,
                           float delay = 0);

}  // namespace baize::Utility
