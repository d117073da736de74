// ResourceDefine: where sprites and the on-demand panels' templates of the look are found.
#pragma once

#include <string_view>

namespace baize::ResourceDefine {

// Each constant views a string literal, so it stays valid for the whole run and can be kept or
// passed by value. Being inline, it is one object however many sources include this header.
inline constexpr std::string_view CARD_SPRITE_PATH = "Card";
inline constexpr std::string_view CARD_BACK_SPRITE_PATH = "cardBack/CardBack";
inline constexpr std::string_view UI_SPRITE_PATH = "UI";
// From here on the values name templates under "prefab/", written without a file extension.
inline constexpr std::string_view CHANGE_LOG_PREFAB_PATH = "prefab/ChangeLogPanel";
inline constexpr std::string_view ISOLATE_CHANGE_LOG_PREFAB_PATH = "prefab/IsolateChangeLogPanel";
inline constexpr std::string_view DIALOG_MANAGER_PATH = "prefab/DialogManager";
// One message box; the dialog manager makes its pool from it.
inline constexpr std::string_view DIALOG_ITEM_PATH = "prefab/DialogItem";
inline constexpr std::string_view THINGS_ACROSS_SCENES_PREFAB_PATH = "prefab/ThingGoAcrossScenes";
// The spelling is part of the lookup path, so it can change only together with the name the
// template is stored under.
inline constexpr std::string_view LOADING_PREFAB_PATH = "prefab/Loadding";
inline constexpr std::string_view RATE_PANEL_PREFAB_PATH = "prefab/RatePanel";
inline constexpr std::string_view SLOT_MACHINE_PATH = "prefab/SlotMachine";
inline constexpr std::string_view GAME_RULE = "prefab/GameRulePanel";
inline constexpr std::string_view MORE_GAME_GUIDE_PATH = "prefab/MoreGameGuide";
inline constexpr std::string_view HIGHER_HAND_RANK_PANEL_PATH = "prefab/HigherHandRankPanel";
inline constexpr std::string_view BANKROLL_PANEL_PATH = "prefab/BankrollSettingPanel";
inline constexpr std::string_view CREATE_USER_PANEL_PATH = "prefab/CreateUserPanel";
inline constexpr std::string_view CUSTOM_SLIDER_PATH = "prefab/CustomSlider";

}  // namespace baize::ResourceDefine
