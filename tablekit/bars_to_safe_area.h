// Holds a top bar and a dock to the edges of the safe area, whatever the window's shape, and
// carries along what stands on them: a table's own buttons on the dock, a panel under a bar icon.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/messenger.h"
#include "engine/node.h"

namespace baize {

class BarsToSafeArea : public engine::Component {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  BarsToSafeArea(engine::NodeRef topBar, engine::NodeRef dock) : topBar_(std::move(topBar)), dock_(std::move(dock)) {}

  // A plain node under parent that follows that corner of the safe area. What is placed in it at
  // its canvas position keeps its distance from that corner at every window shape.
  engine::Node& CornerHolder(engine::Node& parent, Corner corner, const std::string& name);

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Place();

  engine::NodeRef topBar_;
  engine::NodeRef dock_;
  std::vector<std::pair<engine::NodeRef, Corner>> holders_;
  engine::Messenger::ListenerId listener_ = 0;
};

}  // namespace baize
