// SafetyAction: calls an optional action, so that callers need not test it for null first.
#pragma once

#include <utility>

namespace baize::SafetyAction {

// Calls action with the arguments when it is set; an empty std::function or a null pointer
// does nothing.
template <class Action, class... Args>
void SafeInvoke(const Action& action, Args&&... args) {
  if (action) action(std::forward<Args>(args)...);
}

}  // namespace baize::SafetyAction
