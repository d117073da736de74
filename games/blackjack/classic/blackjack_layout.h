// Where the classic table puts its three pots: the dealt hand in the middle, the two hands of a
// split to either side, each centred on its place. A surrender shows the half lost as its own
// stack going to the dealer.
#pragma once

#include "games/blackjack/blackjack_felt.h"

namespace baize {

BlackjackTableLayout ClassicBlackjackLayout();

}  // namespace baize
