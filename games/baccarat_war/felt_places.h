// FeltPlaces: the places a felt prints in a numbered row (name0, name1, ...), found once, and the
// win stacks a spot lays over them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "tablekit/bet_spot.h"

namespace baize {

inline std::vector<engine::Node*> FeltPlaces(engine::Node& felt, const std::string& name, int count) {
  std::vector<engine::Node*> places;
  for (int i = 0; i < count; ++i) places.push_back(&felt.Require(name + std::to_string(i)));
  return places;
}

// Stacks of `each` for the spot, one on each of the first `count` places as far as they go, joining
// the spot's chips: `gap` seconds apart, the speed applied (0: all at once).
inline engine::Routine PayOverPlaces(BetSpot& spot, Money each, std::vector<engine::Node*> places, size_t count,
                                     double gap) {
  for (size_t i = 0; i < std::min(count, places.size()); ++i) {
    spot.PayAt(each, *places[i]);
    if (gap > 0) co_await engine::Seconds(gap);
  }
}

}  // namespace baize
