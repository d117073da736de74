/*
 * Takes the family's three-pot layout exactly as it stands.
 */
#include "games/blackjack/classic/blackjack_layout.h"

#include "games/blackjack/blackjack_layouts.h"

namespace baize {

BlackjackTableLayout ClassicBlackjackLayout() { return blackjack_layout::ThreePots(); }

}  // namespace baize
