// Stud5GameSettingPanel: five-card stud's settings between hands, a thin configuration of the
// ring settings panel: stake 1 to 700 (stored as a 64-bit number, 10 by default), 2 to 5
// players (the key the three ring tables share), 10 to 45 seconds a turn, and the deal pattern.
//
// Interface (for the stud table), beside RingSettingPanel's:
//   Stud5GameSettingPanel()
//   GetStake(), GetPlayerCount(), GetTurnDuration(), GetVariant(), GetVariantName()
#pragma once

#include "games/ring/ring_records.h"
#include "games/ring/ring_setting_panel.h"

namespace baize {

class Stud5GameSettingPanel : public RingSettingPanel {
 public:
  enum Row { kStake = 0, kPlayers = 1, kTurnTime = 2 };
  static RingSettings Settings();

  Stud5GameSettingPanel() : RingSettingPanel(Settings()) {}
  int64_t GetStake() const { return Get(kStake); }
  int GetPlayerCount() const { return static_cast<int>(Get(kPlayers)); }
  int GetTurnDuration() const { return static_cast<int>(Get(kTurnTime)); }
  Stud5Variants GetVariant() const { return static_cast<Stud5Variants>(Choice()); }
  std::string GetVariantName() const { return ChoiceName(); }
};

}  // namespace baize
