// StatPanelCallbackReceiver: opens the collection's panel on the rules when the bus announces
// that the newest game was played for the first time. Nothing broadcasts it yet.
#pragma once

#include "engine/component.h"
#include "engine/messenger.h"

namespace baize {

class StatPanelController;

class StatPanelCallbackReceiver final : public engine::Component {
 public:
  explicit StatPanelCallbackReceiver(StatPanelController& panel) : panel_(panel) {}
  void OnReceiveNewGamePlayed();

 protected:
  void Start() override;
  void OnDestroyed() override;

 private:
  StatPanelController& panel_;
  engine::Messenger::ListenerId listener_ = 0;
};

}  // namespace baize
