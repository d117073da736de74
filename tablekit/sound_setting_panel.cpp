/*
 * Shows and flips the two sound switches, whose state lives in the sound manager; the toggle items
 * only mirror it. Parts are bound once the template exists, either in Awake or in OnTemplateMade.
 * Each handler changes the manager first and then sets the item from what the manager reports.
 */
#include "tablekit/sound_setting_panel.h"

#include "cards/card_custom_panel.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"
#include "tablekit/setting_panel.h"

namespace baize {

// A panel not yet shown has no parts to show a state on: it shows it as its template is made.
SettingPanelToggleItem* SoundSettingPanel::Item(const char* name) const {
  if (GetNode().TemplatePending()) return nullptr;
  // The part may be missing, as the effects switch is in some layouts, so callers must accept
  // null.
  engine::Node* part = GetNode().Find(name);
  return part != nullptr ? part->GetComponent<SettingPanelToggleItem>() : nullptr;
}

void SoundSettingPanel::Awake() {
  if (!GetNode().TemplatePending()) BindParts();
}

void SoundSettingPanel::OnTemplateMade() {
  // Binding comes before showing: BindSettingToggle adds the toggle item where the template has
  // none, and Item could not find it earlier.
  BindParts();
  OnClickShow();
}

void SoundSettingPanel::BindParts() {
  const auto bind = [this](const char* name, void (SoundSettingPanel::*handler)()) {
    BindSettingToggle(GetNode().Find(name), [this, handler] { (this->*handler)(); });
  };
  bind("overallSoundToggle", &SoundSettingPanel::OnOverallSoundToggleClick);
  bind("soundToggle", &SoundSettingPanel::OnSoundToggleClick);
  if (engine::Node* close = GetNode().Find("confirm")) {
    OnPartTap(*close, [this] { OnClickHide(); });
  }
  if (engine::Node* cardBack = GetNode().Find("cardBack")) {
    OnPartTap(*cardBack, [this] { OnClickCustomMizeCard(); });
  }
}

void SoundSettingPanel::Start() {
  GetWorld().Delays().After(kShowDelay, GetNode(), [this] {
    // The item is looked up when the delay ends, not when it starts, so a template made in between
    // is picked up and one still pending is passed over.
    if (SettingPanelToggleItem* overall = Item("overallSoundToggle")) {
      overall->DoChoosen(SoundManager::GetInstance().IsOverallSoundPlaying());
    }
  });
}

void SoundSettingPanel::OnClickCustomMizeCard() const {
  SoundManager::PlayButtonTapSound();
  CardCustomPanel::Open();
}

void SoundSettingPanel::OnClickShow() {
  // Comes first because Item returns null while the template is pending, and neither switch would
  // then get its state.
  GetNode().MakeTemplate();
  if (SettingPanelToggleItem* sound = Item("soundToggle"))
    sound->DoChoosen(SoundManager::GetInstance().IsSoundPlaying());
  if (SettingPanelToggleItem* overall = Item("overallSoundToggle")) {
    overall->DoChoosen(SoundManager::GetInstance().IsOverallSoundPlaying());
  }
}

void SoundSettingPanel::OnClickHide() {
  SoundManager::PlayButtonTapSound();
  Utility::AnimHide(GetNode());
}

void SoundSettingPanel::OnOverallSoundToggleClick() {
  SoundManager& sound = SoundManager::GetInstance();
  sound.SetOverallSoundPlaying(!sound.IsOverallSoundPlaying());
  sound.UpdateOverallSoundStatus();
  // Read back from the manager rather than flipped on the item, so an item that had fallen out of
  // step is put right by the tap.
  if (SettingPanelToggleItem* overall = Item("overallSoundToggle")) overall->DoChoosen(sound.IsOverallSoundPlaying());
}

void SoundSettingPanel::OnSoundToggleClick() {
  SoundManager& sound = SoundManager::GetInstance();
  sound.SetSoundPlaying(!sound.IsSoundPlaying());
  if (SettingPanelToggleItem* item = Item("soundToggle")) item->DoChoosen(sound.IsSoundPlaying());
}

}  // namespace baize
