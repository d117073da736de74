#include "games/blackjack/lucky_lady/lucky_lady_server.h"

#include "games/blackjack/classic_blackjack_rules.h"
#include "games/blackjack/lucky_lady/lucky_lady_bet.h"

namespace baize {

const BlackjackRules& LuckyLadyRules() {
  static const BlackjackRules rules = [] {
    BlackjackRules lucky = ClassicBlackjackRules();
    lucky.sideBets = {LuckyLadyBet, nullptr};
    // Its stake sits in the first side bet's slot.
    lucky.refillAddsSideStakes = false;
    return lucky;
  }();
  return rules;
}

}  // namespace baize
