#include "shell/on_click_disable_panel.h"

#include "engine/widgets.h"
#include "shell/popup_animation.h"

namespace baize {

void OnClickDisablePanel::CloseOnTap(engine::Node& button) {
  auto* tap = button.GetComponent<engine::Button>();
  if (tap == nullptr) tap = &button.AddComponent<engine::Button>();
  tap->AddOnClick([this] { OnClick(); });
}

void OnClickDisablePanel::OnClick() {
  // Once: a second tap while it fades must not start the fade again.
  if (!Utility::IsHiding(GetNode())) Utility::AnimHide(GetNode());
}

}  // namespace baize
