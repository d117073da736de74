// OmahaPokerGameSettingPanel: the Omaha table's settings between hands, the board tables'
// panel: stake from 1 to 700 whatever the bankroll, 2 to 7 players,
// 10 to 45 seconds a turn, a cap of 1 to 7 raises a betting round, the computers' level (idle
// here: the Omaha computers take none; a pick is stored where hold'em reads it, and the panel
// shows Auto whenever the table opens), and the two switches, pot limit and high-low.
// Init fits the stored stake to a two-hundredth of the bankroll; when no stake fits, the lowest
// and the free-chip offer. A stake the bankroll cannot cover may still be picked: Show and Play
// offer free chips for it.
#pragma once

#include "games/ring/omaha/omaha_settings.h"
#include "games/ring/ring_choice_panel.h"

namespace baize {

class OmahaPokerGameSettingPanel : public RingChoicePanelOf<OmahaSettings> {
 public:
  enum Flag { kPotLimit = 0, kHighLow = 1 };  // the switches, by place
  static RingSettings Layout();

  OmahaPokerGameSettingPanel() : RingChoicePanelOf(Layout()) {}
};

}  // namespace baize
