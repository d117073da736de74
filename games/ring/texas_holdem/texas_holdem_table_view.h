// TexasHoldemTableView: the hold'em table's widgets as its table routine sees them: the board
// table's, and the settings panel's choices for the next hand.
#pragma once

#include "games/ring/board_table_view.h"
#include "games/ring/texas_holdem/texas_holdem_settings.h"

namespace baize {

using TexasHoldemTableView = BoardTableViewOf<TexasHoldemSettings>;

}  // namespace baize
