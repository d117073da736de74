// Stud5GameSettingPanel: five-card stud's settings between hands, the board tables' panel without
// a raise cap, over the stored stud settings: stake 1 to 700, 2 to 5 players, 10 to 45
// seconds a turn, and the deal pattern (the record's choice). Init fits the stored stake to the
// bankroll (only there, never between hands); when no stake fits, the lowest and the free-chip
// offer.
#pragma once

#include "games/ring/ring_choice_panel.h"
#include "games/ring/stud5/stud5_settings.h"

namespace baize {

class Stud5GameSettingPanel : public RingChoicePanelOf<Stud5Settings> {
 public:
  static RingSettings Layout();

  Stud5GameSettingPanel() : RingChoicePanelOf(Layout()) {}
};

}  // namespace baize
