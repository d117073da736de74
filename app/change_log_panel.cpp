/*
 * Sets up a two-button overlay where a tap on either button ends the showing: Awake wires the
 * taps, Show enables the buttons and opens the overlay, and both handlers disable the buttons
 * before hiding it.
 */
#include "app/change_log_panel.h"

#include "app/game_registry.h"
#include "app/menu_layout.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/my_scene_manager.h"
#include "shell/overlay_popup.h"
#include "shell/sound_manager.h"

namespace baize::app {

void ChangeLogPanel::Awake() {
  engine::Node& panel = GetNode();
  engine::Node& ok = panel.Require("ok");
  engine::Node& checkout = panel.Require("checkout");
  const bool newestHere = FindGame(kNewestGame) != nullptr;
  checkout.SetActive(newestHere);
  panel.Require("newestEntry").SetActive(newestHere);  // no news of a game this build lacks
  // With no way to the new game, OK is the one main action.
  ok.SetProperty("gold", !newestHere);
  if (auto* button = ok.GetComponent<engine::Button>()) button->AddOnClick([this] { OnClickOK(); });
  if (auto* button = checkout.GetComponent<engine::Button>()) {
    button->AddOnClick([this] { OnClickCheckoutNewGame(); });
  }
}

void ChangeLogPanel::SetButtonsEnabled(bool enabled) {
  for (const char* name : {"ok", "checkout"}) {
    if (auto* button = GetNode().Require(name).GetComponent<engine::Button>()) button->SetInteractable(enabled);
  }
}

void ChangeLogPanel::Show() {
  // Either tap leaves both buttons disabled, so without this a panel shown a second time would
  // ignore taps.
  SetButtonsEnabled(true);
  Utility::ShowOverlay(GetNode());
}

void ChangeLogPanel::OnClickOK() {
  SoundManager::PlayButtonTapSound();
  SetButtonsEnabled(false);
  Utility::HideOverlay(GetNode());
}

void ChangeLogPanel::OnClickCheckoutNewGame() {
  SoundManager::PlayButtonTapSound();
  SetButtonsEnabled(false);
  // The callback keeps a NodeRef instead of `this` and tests it for null, so the new table still
  // loads if the panel's node is gone by the time it runs.
  engine::NodeRef panel = GetNode().GetRef();
  Utility::HideOverlay(GetNode(), [panel] {
    if (engine::Node* node = panel.get()) node->SetActive(false);
    MySceneManager::LoadSceneFromGameType(kNewestGame);
  });
}

}  // namespace baize::app
