// The classic rule set, which the classic table plays and other variants start from: decks of 52,
// the player dealt first; a hand ends when it busts or holds five cards; one split, split aces one
// card each; surrender on the first decision; a natural settled at the deal, 3:2 rounded up; the
// dealer stands on 17 with at most five cards and does not draw when no hand is left to beat.
// Side bets: Match the Dealer and 21+3.
#pragma once

#include "games/blackjack/blackjack_rules.h"

namespace baize {

const BlackjackRules& ClassicBlackjackRules();

}  // namespace baize
