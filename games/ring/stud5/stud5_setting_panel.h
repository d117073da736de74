// Stud5GameSettingPanel: five-card stud's settings between hands, the board tables' panel without
// a raise cap, over the stored stud settings: stake 1 to 700, 2 to 5 players, 10 to 45
// seconds a turn, and the deal pattern.
//
// Interface (for the stud table), beside RingSettingPanel's:
//   Init()                        reads the stored settings and fits the stake to the bankroll
//                                 (only here, never between hands); when no stake fits, the
//                                 lowest and the free-chip offer. Stays hidden.
//   GetVariantName()
//   Current()                     the choices as the stored record
//   Save()                        stores them; also when the table's scene ends
#pragma once

#include "games/ring/ring_choice_panel.h"
#include "games/ring/ring_records.h"
#include "games/ring/stud5/stud5_settings.h"

namespace baize {

class Stud5GameSettingPanel : public RingChoicePanel {
 public:
  static RingSettings Layout();

  Stud5GameSettingPanel() : RingChoicePanel(Layout()) {}
  void Init();
  std::string GetVariantName() const { return ChoiceName(); }
  Stud5Settings Current() const;
  void Save() const override { Current().Save(); }
};

}  // namespace baize
