// TexasHoldemGameSettingPanel: the hold'em table's settings between hands, the board tables'
// panel: stake from 1 to a two-hundredth of the bankroll (at most 700), 2 to 5 players in the
// collection or 2 to 7 in the game's own edition, 10 to 45 seconds a turn, a cap of 1 to 7
// raises a betting round and, in the edition only, the computers' level.
//
// Interface (for the hold'em table), beside RingSettingPanel's:
//   TexasHoldemGameSettingPanel(collection)
//   Init()              reads the stored settings, sets the stake's range from the bankroll and
//                       fits the stake to it (only here, never between hands); when no stake
//                       fits, the lowest and the free-chip offer. Stays hidden.
//   Current()           the choices as the stored record
//   AiLevel()           the level chosen (AUTO in the collection)
//   Save()              stores them; the level is stored the moment it is chosen
#pragma once

#include "games/ring/ring_choice_panel.h"
#include "games/ring/texas_holdem/texas_holdem_settings.h"

namespace baize {

class TexasHoldemGameSettingPanel : public RingChoicePanelOf<TexasHoldemSettings> {
 public:
  static RingSettings Layout(bool collection);

  explicit TexasHoldemGameSettingPanel(bool collection)
      : RingChoicePanelOf(Layout(collection)), collection_(collection) {}
  void Init();
  int AiLevel() const { return TexasHoldemSettings::AiLevelOf(LevelIndex()); }

 private:
  bool collection_;
};

}  // namespace baize
