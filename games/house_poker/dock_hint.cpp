#include "games/house_poker/dock_hint.h"

#include <string>

#include "engine/node.h"

namespace baize {

engine::Node& AddDockHint(engine::Node& button) {
  engine::Node& hint = engine::Node::Instantiate(button, "kit/Pill", "hint");
  hint.SetProperty("text", std::string("\u25BC"));
  hint.SetProperty("textColor", std::string("#E8C36A"));
  hint.SetProperty("minWidth", 64);
  hint.SetLocalPosition({0, 85, 0});
  hint.SetActive(false);
  return hint;
}

}  // namespace baize
