// StatPanelCallbackReceiver: opens the collection's panel on the rules when the bus announces
// that the newest game was played for the first time. Nothing broadcasts it yet.
#pragma once

#include <functional>
#include <utility>

#include "engine/component.h"
#include "engine/messenger.h"

namespace baize {

class StatPanelController;

class StatPanelCallbackReceiver final : public engine::Component {
 public:
  // The panel, made on its first call.
  explicit StatPanelCallbackReceiver(std::function<StatPanelController&()> panel) : panel_(std::move(panel)) {}
  void OnReceiveNewGamePlayed();

 protected:
  void Start() override;
  void OnDestroyed() override;

 private:
  std::function<StatPanelController&()> panel_;
  engine::Messenger::ListenerId listener_ = 0;
};

}  // namespace baize
