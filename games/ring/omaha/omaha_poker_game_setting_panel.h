// OmahaPokerGameSettingPanel: the Omaha table's settings between hands, a configuration of the ring
// settings panel: stake from 1 to a two-hundredth of the bankroll (at most 700), 2 to 7 players,
// 10 to 45 seconds a turn, a cap of 1 to 7 raises a betting round, and the game: pot limit (PL)
// or no limit (NL), high-low or high only.
//
// Interface (for the Omaha table), beside RingSettingPanel's:
//   OmahaPokerGameSettingPanel()
//   Init()      reads the stored settings, sets the stake's range from the bankroll and fits the
//               stake to it; when no stake fits, the lowest and the free-chip offer. Stays hidden.
//   Current()   the choices as the stored record
//   Save()      stores them
#pragma once

#include "games/ring/omaha/omaha_settings.h"
#include "games/ring/ring_setting_panel.h"

namespace baize {

class OmahaPokerGameSettingPanel : public RingSettingPanel {
 public:
  enum Row { kStake = 0, kPlayers = 1, kTurnTime = 2, kMaxRaise = 3, kGame = 4 };
  // The game row's values: the pot-limit switch is the high bit's absence, high-low the low's.
  enum Game { kPotLimitHighLow = 0, kPotLimitHigh = 1, kNoLimitHighLow = 2, kNoLimitHigh = 3 };
  static RingSettings Layout();
  static int GameOf(bool potLimit, bool highLow) { return (potLimit ? 0 : 2) + (highLow ? 0 : 1); }

  OmahaPokerGameSettingPanel() : RingSettingPanel(Layout()) {}
  void Init();
  OmahaSettings Current() const;
  void Save() const override { Current().Save(); }
};

}  // namespace baize
