/*
 * Drives one tile in either of two roles: a collection game hands its tap to the current menu, a
 * promoted one opens storeUrl_. InitInfo gives the tile its promoted content from stored strings,
 * written earlier by the single-game menu's download. Start sets up the light, if the tile has
 * one, and runs it unless the menu has claimed it, so LeaveMarkerToMenu has to come before Start.
 */
#include "app/change_game_panel_game_icon.h"

#include <filesystem>

#include "app/change_game_panel_controller.h"
#include "app/change_game_panel_new_game_effect.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/image_files.h"
#include "shell/my_player_data_saver.h"
#include "shell/online_hooks.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"

namespace baize::app {

namespace {
// For id 2 the key is the prefix, then "2", then the field. The download in ChangeGamePanelIsolate
// builds its keys the same way, and the two must stay alike.
std::string ItemKey(int id, std::string_view field) {
  return std::string(PlayerPrefKey::IsolateNewGameItemInfo) + std::to_string(id) + std::string(field);
}
}  // namespace

// A tile may be filled and marked while its menu is closed, before it has woken.
void ChangeGAmePanelGameIcon::Awake() {
  engine::Node& tile = GetNode();
  if (auto* button = tile.GetComponent<engine::Button>()) {
    // The type is looked at on the tap, not when the handler is added, because InitInfo may still
    // change it.
    button->AddOnClick([this] { myGameType_ == kPromotedGame ? OnClickIsolate() : OnClick(); });
  }
}

void ChangeGAmePanelGameIcon::Start() {
  if (ChangeGamePanelNewGameEffect* effect = NewGameEffect()) {
    // Init runs even when the menu owns the light, since the menu later calls only DoAnim and
    // EndAnim.
    effect->Init();
    if (!markerByMenu_) effect->DoAnim();
  }
  GetNode().Require("playingText").SetActive(isCurrent_);
}

ChangeGamePanelNewGameEffect* ChangeGAmePanelGameIcon::NewGameEffect() const {
  engine::Node* node = GetNode().Find("newGameEffect");
  return node ? node->GetComponent<ChangeGamePanelNewGameEffect>() : nullptr;
}

void ChangeGAmePanelGameIcon::OnClick() {
  if (isCurrent_) return;
  SoundManager::PlayButtonTapSound();
  if (ChangeGamePanelNewGameEffect* effect = NewGameEffect()) effect->EndAnim();
  if (ChangeGamePanelController* menu = ChangeGamePanelController::Instance()) menu->OnClickGame(myGameType_);
}

bool ChangeGAmePanelGameIcon::InitInfo(int id) {
  const std::string name = MyPlayerDataSaver::GetString(ItemKey(id, PlayerPrefKey::IsolateNewGameItemInfoName));
  storeUrl_ = MyPlayerDataSaver::GetString(ItemKey(id, PlayerPrefKey::IsolateNewGameItemInfoGameStoreUrl));
  // Leaves before the tile's type or look is touched; the caller destroys such a tile.
  if (name.empty() || storeUrl_.empty()) return false;
  myGameType_ = kPromotedGame;
  engine::Node& tile = GetNode();
  tile.SetProperty("title", name);
  // A missing picture leaves the tile's stand-in; the game is still worth showing.
  const std::string icon = MyPlayerDataSaver::GetString(ItemKey(id, PlayerPrefKey::IsolateNewGameItemInfoAvatarPath));
  std::error_code error;
  // With an error code passed in, a failed look at the disk counts as no picture instead of
  // throwing.
  if (auto file = Utility::ImageFile(icon); !icon.empty() && file && std::filesystem::exists(*file, error)) {
    tile.SetProperty("icon", "file://" + std::filesystem::absolute(*file, error).string());
  }
  tile.SetLocalScale(1);
  return true;
}

void ChangeGAmePanelGameIcon::OnClickIsolate() {
  SoundManager::PlayButtonTapSound();
  if (AnalyticsLog* analytics = OnlineHooks::Get().analytics) analytics->LogOpenIsolateGame();
  GetWorld().GetPlatform().OpenUrl(storeUrl_);
}

void ChangeGAmePanelGameIcon::SetActiveAdsImage(bool isActive) { GetNode().Require("adsImage").SetActive(isActive); }

}  // namespace baize::app
