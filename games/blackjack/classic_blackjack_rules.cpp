/*
 * Builds the classic rules once, on the first call, as a few changes to the defaults of
 * BlackjackRules; what isn't set here follows those defaults.
 */
#include "games/blackjack/classic_blackjack_rules.h"

#include "games/blackjack/blackjack_side_bet_rules.h"

namespace baize {

const BlackjackRules& ClassicBlackjackRules() {
  static const BlackjackRules rules = [] {
    BlackjackRules classic;
    classic.maxHandCards = 5;
    classic.dealerMaxCards = 5;
    classic.dealerSkipsWhenNoLiveHand = true;
    classic.sideBets = {MatchTheDealerBet, TwentyOnePlusThreeBet};
    return classic;
  }();
  return rules;
}

}  // namespace baize
