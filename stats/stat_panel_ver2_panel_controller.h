// StatPanelVer2PanelController: a standalone variant of the all-games page. It only opens, with
// the popups' show and its scroll view back at the top; it fills none of its charts. Nothing
// opens it yet.
#pragma once

#include "engine/component.h"

namespace baize {

class StatPanelVer2PanelController final : public engine::Component {
 public:
  // The scroll view is the node's own or its child "scroll".
  void OnClickShow();
};

}  // namespace baize
