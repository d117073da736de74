// ChipFixture: what the chip view tests share: a headless world stepped in seconds, the worth of a
// stack as its live chips count it, and the chips a view actually shows.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <variant>

#include "engine/node.h"
#include "shell/money.h"
#include "tablekit/chip_view.h"
#include "tests/support/test_world.h"

namespace baize::testing {

class ChipFixture : public ::testing::Test {
 protected:
  void Seconds(double s) { world.Frames(static_cast<int>(s * 60) + 1); }
  // A chip freed since it was stacked counts nothing.
  static Money Worth(const ChipStack& chips) {
    Money sum;
    for (const ChipRef& chip : chips) sum += chip.Live() ? chip.chip->money : 0;
    return sum;
  }
  // The face values of the active chips under the view's node, read from their sprites.
  static std::multiset<int64_t> ShownValues(const engine::Node& view) {
    std::multiset<int64_t> values;
    for (const auto& child : view.Children()) {
      if (child->Name() != "chip" || !child->ActiveSelf()) continue;
      const auto& sprite = std::get<engine::SpriteVisual>(child->GetVisual());
      values.insert(std::stoll(sprite.path.substr(sprite.path.find('_') + 1)));
    }
    return values;
  }

  TestWorld world;
};

}  // namespace baize::testing
