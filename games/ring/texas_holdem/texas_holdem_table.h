// Builds the hold'em table under a scene's root: the felt and bars with the speed setting, the
// seats, pots and cards of both layouts (five and seven seats), the raise panel with its pot
// buttons, the action bar with Restart, the settings panel, the rules page, and the controller
// over them. TexasHoldemWidgets is the hold'em table's view on those widgets: the board table's,
// two hole cards a seat.
#pragma once

#include "games/ring/ring_board_widgets.h"
#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"

namespace baize {

using TexasHoldemWidgets = BoardWidgets<TexasHoldemTableView, TexasHoldemGameSettingPanel>;

}  // namespace baize
