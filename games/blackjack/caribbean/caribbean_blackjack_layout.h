// Where the Caribbean table puts its six pots: the two dealt hands to either side of the middle,
// and the four hands their splits make in a row across the felt, each growing to the right of its
// first card. The poker bet's ring stands where the first side bet's does.
#pragma once

#include "games/blackjack/blackjack_felt.h"

namespace baize {

BlackjackTableLayout CaribbeanBlackjackLayout();

}  // namespace baize
