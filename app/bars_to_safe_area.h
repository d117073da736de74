// Holds a top bar and a dock to the edges of the safe area, whatever the window's shape.
#pragma once

#include "engine/component.h"
#include "engine/messenger.h"
#include "engine/node.h"

namespace baize::app {

class BarsToSafeArea : public engine::Component {
 public:
  BarsToSafeArea(engine::NodeRef topBar, engine::NodeRef dock) : topBar_(std::move(topBar)), dock_(std::move(dock)) {}

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Place();

  engine::NodeRef topBar_;
  engine::NodeRef dock_;
  engine::Messenger::ListenerId listener_ = 0;
};

}  // namespace baize::app
