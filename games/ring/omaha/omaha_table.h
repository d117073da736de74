// Builds the Omaha table under a scene's root: the felt and bars with the speed setting, the
// seats with four cards each, pots and cards of both layouts (five and seven seats), the raise
// panel with its pot buttons, the action bar with Restart, the settings panel, the rules page,
// and the controller over them. OmahaWidgets is the Omaha table's view on those widgets.
#pragma once

#include "games/ring/omaha/omaha_poker_game_setting_panel.h"
#include "games/ring/omaha/omaha_table_view.h"
#include "games/ring/ring_board_widgets.h"

namespace baize {

class OmahaWidgets final : public BoardWidgets<OmahaTableView, OmahaPokerGameSettingPanel> {
 public:
  using BoardWidgets::BoardWidgets;

  OmahaSettings ChosenSettings() const override { return Widgets().settings->Current(); }
  void ShowHandText(int seat, const std::string& text) override { Widgets().seats->ShowPlayerHandText(seat, text); }
};

namespace games {

void BuildOmahaPokerTable(engine::Node& root);

}  // namespace games
}  // namespace baize
