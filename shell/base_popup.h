// BasePopup<T>: the base of a popup class T that exists once and is made on demand from the
// template its popup type names (the account panel is one).
#pragma once

#include <string_view>

#include "engine/component.h"
#include "shell/on_demand_panel.h"
#include "shell/resource_define.h"

namespace baize {

enum class PopupType : int { CreateUser = 0, None = 1 };

template <class T>
class BasePopup : public engine::Component {
 public:
  static T& GetInstance(PopupType popupType) { return OnDemandPanel<T>::Get(GetPopupPath(popupType)); }

  // None names no popup and is never asked for.
  static std::string_view GetPopupPath(PopupType popupType) {
    return popupType == PopupType::CreateUser ? ResourceDefine::CREATE_USER_PANEL_PATH : std::string_view();
  }
};

}  // namespace baize
