// Where the Spanish 21 table puts its seven pots: the dealt hand in the middle, its two split
// hands to either side, and the four hands of a second split in a row across the felt. Split
// hands grow to the right of their first card, so a card never moves once it has landed.
#pragma once

#include "games/blackjack/blackjack_felt.h"

namespace baize {

BlackjackTableLayout Spanish21Layout();

}  // namespace baize
