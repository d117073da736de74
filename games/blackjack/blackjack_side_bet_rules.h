// Match the Dealer and 21+3 as the round engine settles side bets: a class and what a stake
// returns, from the dealt pot's first two cards and the dealer's up card.
#pragma once

#include "games/blackjack/blackjack_rules.h"

namespace baize {

BlackjackSideBetOutcome MatchTheDealerBet(const BlackjackDealtCards& cards);
BlackjackSideBetOutcome TwentyOnePlusThreeBet(const BlackjackDealtCards& cards);

}  // namespace baize
