// Money runs: a displayed amount counts from one value to another in at most 20 timed steps.
//
// Each returns a routine that the caller starts on one of its own components, so the run ends
// when that component goes away. Steps are at least 0.05 s apart and at least 0.1 chips.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "shell/money.h"

namespace baize::Utility {

// `running` gets each step's value, never one past `endMoney`; `onEnd` comes once, after the
// last step or when a step would pass the end, and shows the final amount.
engine::Routine RunAnimMoney(Money start, Money endMoney, float duration, std::function<void(const Money&)> running,
                             std::function<void()> onEnd);
// Writes prefix + money text + postFix to the label at each step, then the same for
// `endMoney` in whole chips.
engine::Routine RunAnimMoney(engine::NodeRef label, Money start, Money endMoney, std::string prefix,
                             std::string postFix, float duration);

}  // namespace baize::Utility
