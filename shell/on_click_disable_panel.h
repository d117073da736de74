// OnClickDisablePanel: closes the panel it sits on with the popup hide, when one of its close
// buttons or its background is tapped.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace baize {

class OnClickDisablePanel final : public engine::Component {
 public:
  // A button (its node) whose tap closes this panel.
  void CloseOnTap(engine::Node& button);
  void OnClick();
};

}  // namespace baize
