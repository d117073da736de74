/*
 * Ties a bus listener to the component's life: the callback captures this, so OnDestroyed has to
 * remove what Start added. The panel is requested only when the message arrives.
 */
#include "stats/stat_panel_callback_receiver.h"

#include "engine/world.h"
#include "shell/messenger_define.h"
#include "stats/stat_panel_controller.h"

namespace baize {

void StatPanelCallbackReceiver::Start() {
  listener_ =
      GetWorld().Bus().AddListener<>(MessengerDefine::OnReceiveNewGamePlayed, [this] { OnReceiveNewGamePlayed(); });
}

void StatPanelCallbackReceiver::OnDestroyed() {
  // 0 means that Start registered nothing.
  if (listener_ != 0) GetWorld().Bus().RemoveListener(MessengerDefine::OnReceiveNewGamePlayed, listener_);
}

void StatPanelCallbackReceiver::OnReceiveNewGamePlayed() { panel_().ShowNewGameRules(); }

}  // namespace baize
