// ResourceDefine: where the shell's on-demand panels find their templates of the look.
#pragma once

#include <string_view>

namespace baize::ResourceDefine {

inline constexpr std::string_view DIALOG_MANAGER_PATH = "prefab/DialogManager";
// One message box; the dialog manager makes its pool from it.
inline constexpr std::string_view DIALOG_ITEM_PATH = "prefab/DialogItem";
inline constexpr std::string_view LOADING_PREFAB_PATH = "prefab/Loadding";
inline constexpr std::string_view CREATE_USER_PANEL_PATH = "prefab/CreateUserPanel";
inline constexpr std::string_view CUSTOM_SLIDER_PATH = "prefab/CustomSlider";

}  // namespace baize::ResourceDefine
