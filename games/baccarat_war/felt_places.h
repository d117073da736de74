// FeltPlaces: the places a felt prints in a numbered row (name0, name1, ...), found once.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace baize {

inline std::vector<engine::Node*> FeltPlaces(engine::Node& felt, const std::string& name, int count) {
  std::vector<engine::Node*> places;
  for (int i = 0; i < count; ++i) places.push_back(&felt.Require(name + std::to_string(i)));
  return places;
}

}  // namespace baize
