/*
 * Plays the popup show on its node and resets the scroll position from the callback passed to it.
 */
#include "stats/stat_panel_ver2_panel_controller.h"

#include "engine/node.h"
#include "engine/widgets.h"
#include "shell/popup_animation.h"

namespace baize {

void StatPanelVer2PanelController::OnClickShow() {
  engine::NodeRef ref = GetNode().GetRef();
  Utility::AnimShow(GetNode(), [ref] {
    // The node may have been destroyed before the callback runs.
    if (!ref) return;
    engine::Node* holder = ref->GetComponent<engine::ScrollView>() ? ref.get() : ref->Find("scroll");
    if (auto* scroll = holder ? holder->GetComponent<engine::ScrollView>() : nullptr) scroll->SetNormalizedPosition(1);
  });
}

}  // namespace baize
