// The general settings panel: the switch of all sound, the switch of sound effects (both kept by
// the sound manager, which stores and applies them) and the row that opens the card-back chooser. A
// layout without the effects switch offers the all-sound switch alone.
#pragma once

#include "engine/component.h"

namespace baize {

class SettingPanelToggleItem;

class SoundSettingPanel : public engine::Component {
 public:
  static constexpr double kShowDelay = 0.05;

  // Parts "overallSoundToggle" and, optionally, "soundToggle" and "cardBack".
  void OnClickShow();
  // The panel's "confirm" part: puts the panel away.
  void OnClickHide();
  void OnOverallSoundToggleClick();
  void OnSoundToggleClick();
  // Opens the card-back chooser.
  void OnClickCustomMizeCard() const;

 protected:
  void Awake() override;
  void OnTemplateMade() override;
  void Start() override;

 private:
  // Binds the parts, once the template has made them (the panel first shown).
  void BindParts();
  SettingPanelToggleItem* Item(const char* name) const;
};

}  // namespace baize
