// A pay-table panel on a bare node with the parts its template gives it, for the tests of the
// kit's pay tables and of each game's own.
#pragma once

#include <utility>

#include "engine/node.h"
#include "engine/widgets.h"
#include "tests/support/test_world.h"

namespace baize::testing {

template <class Panel, class... Args>
Panel& MakePanel(TestWorld& world, Args&&... args) {
  engine::Node& root = engine::Node::Create(world->SceneRoot(), "payout");
  engine::Node::Create(root, "openButton");
  engine::Node::Create(root, "closeButton");
  engine::Node& scroll = engine::Node::Create(root, "scroll");
  scroll.AddComponent<engine::ScrollView>();
  engine::Node::Create(scroll, "content");
  Panel& panel = root.AddComponent<Panel>(100.0F, 700.0F, std::forward<Args>(args)...);
  world.Frames(1);
  return panel;
}

}  // namespace baize::testing
