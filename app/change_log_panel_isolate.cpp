/*
 * Shows a single game's change log when its log version is higher than the one stored for that
 * game. Awake publishes the instance and hides the view, CheckAndShow starts the delayed
 * comparison, and both buttons end in OnClickOK, which hides the view again.
 */
#include "app/change_log_panel_isolate.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"

namespace baize::app {

using enum GameType;

namespace {

struct IsolateLogSlot {
  engine::Ref<ChangeLogPanelIsolate> instance;
};

// The game's name is part of the key, so a version seen in one game does not silence the log of
// another.
std::string VersionKey() { return std::string(Utility::GetGameName()) + std::string(PlayerPrefKey::AppVersionCode); }

}  // namespace

ChangeLogPanelIsolate* ChangeLogPanelIsolate::Instance() {
  return engine::World::Current().Singleton<IsolateLogSlot>().instance.get();
}

int ChangeLogPanelIsolate::GetVersion() {
  switch (Utility::GetCurrentGameType()) {
    case JUBILEE_DRAW:
    case CARIBEAN_POKER:
    case THREE_CARD_POKER:
    case LET_IT_RIDE:
    case MIS_STUD: return 1;
    default: return 0;
  }
}

void ChangeLogPanelIsolate::Awake() {
  GetWorld().Singleton<IsolateLogSlot>().instance = engine::MakeRef(*this);
  engine::Node& view = GetNode().Require("view");
  viewObject_ = view.GetRef();
  if (auto* ok = view.Require("cancel").GetComponent<engine::Button>()) ok->AddOnClick([this] { OnClickOK(); });
  if (auto* show = view.Require("confirm").GetComponent<engine::Button>()) {
    show->AddOnClick([this] { OnClickCheckNewVersion(); });
  }
  view.SetActive(false);
}

void ChangeLogPanelIsolate::SetPanels(ScrollablePanel* settingPanel, ScrollablePanel* gameRulePanel) {
  settingPanel_ = settingPanel;
  gameRulePanel_ = gameRulePanel;
}

void ChangeLogPanelIsolate::CheckAndShow() {
  // viewObject_ is set in Awake, which must have run before this call.
  viewObject_->SetActive(false);
  StartRoutine(WaitCheckShowNewVersion());
}

engine::Routine ChangeLogPanelIsolate::WaitCheckShowNewVersion() {
  co_await engine::Seconds(kShowDelay);
  const int version = GetVersion();
  // With 0 stored, version 1 shows and is then stored, so the next check stops at 1 >= 1; version
  // 0 stops here at once, at 0 >= 0.
  if (MyPlayerDataSaver::GetInt(VersionKey(), 0) >= version) co_return;
  Utility::ShowOverlay(*viewObject_);
  MyPlayerDataSaver::SetInt(VersionKey(), version);
}

void ChangeLogPanelIsolate::OnClickOK() {
  SoundManager::PlayButtonTapSound();
  Utility::HideOverlay(*viewObject_);
}

void ChangeLogPanelIsolate::OnClickCheckNewVersion() {
  const GameType game = Utility::GetCurrentGameType();
  // MIS_STUD picks the settings and CARIBEAN_POKER the rules; if the picked panel is null, the
  // other is not tried.
  const bool inSettings = game == THREE_CARD_POKER || game == LET_IT_RIDE || game == MIS_STUD;
  if (ScrollablePanel* panel = inSettings ? settingPanel_ : gameRulePanel_) {
    panel->Show();
    GetWorld().Delays().After(kScrollDelay, [panel] { panel->ScrollToBottom(); });
  }
  OnClickOK();
}

}  // namespace baize::app
