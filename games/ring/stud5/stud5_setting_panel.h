// Stud5GameSettingPanel: five-card stud's settings between hands, a thin configuration of the
// ring settings panel over the stored stud settings: stake 1 to 700, 2 to 5 players, 10 to 45
// seconds a turn, and the deal pattern.
//
// Interface (for the stud table), beside RingSettingPanel's:
//   Init()                        reads the stored settings and fits the stake to the bankroll
//                                 (only here, never between hands); when no stake fits, the
//                                 lowest and the free-chip offer. Stays hidden.
//   GetStake(), GetPlayerCount(), GetTurnDuration(), GetVariant(), GetVariantName()
//   Current()                     the choices as the stored record
//   Save()                        stores them; also when the table's scene ends
#pragma once

#include "games/ring/ring_records.h"
#include "games/ring/ring_setting_panel.h"
#include "games/ring/stud5/stud5_settings.h"

namespace baize {

class Stud5GameSettingPanel : public RingSettingPanel {
 public:
  enum Row { kStake = 0, kPlayers = 1, kTurnTime = 2 };
  static RingSettings Layout();

  Stud5GameSettingPanel() : RingSettingPanel(Layout()) {}
  void Init();
  int64_t GetStake() const { return Get(kStake); }
  int GetPlayerCount() const { return static_cast<int>(Get(kPlayers)); }
  int GetTurnDuration() const { return static_cast<int>(Get(kTurnTime)); }
  Stud5Variants GetVariant() const { return static_cast<Stud5Variants>(Choice()); }
  std::string GetVariantName() const { return ChoiceName(); }
  Stud5Settings Current() const;
  void Save() const override { Current().Save(); }
};

}  // namespace baize
