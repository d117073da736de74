// CaribbeanBlackjackServer: Caribbean Blackjack. A fresh deck of 52 at every deal, the dealer dealt
// first; two hands of one bet (pots 1 and 2, split into 3-4 and 5-6, played 1, 3, 4, 2, 5, 6); a
// hand ends at 21 or a bust, and a split hand of 21 is passed; hands 1 and 2 split once, any two
// ten-valued cards too; doubles on a dealt hand's two cards and on the hand a split puts in play,
// and the doubled hand plays on; no surrender; naturals pay 6:5 exactly, settled with the round;
// insurance on an ace up; the dealer stands on every 16 and draws even when every hand is bust.
// Side bet: the poker bet, whose hand also opens the poker jackpot at every deal. The refill
// doubles the bet and the base.
#pragma once

#include "games/blackjack/base_game_server_blackjack.h"

namespace baize {

const BlackjackRules& CaribbeanBlackjackRules();

class CaribbeanBlackjackServer : public BaseGameServerBlackjack {
 public:
  static constexpr int kHand1 = 1;
  static constexpr int kHand2 = 2;

  CaribbeanBlackjackServer(engine::World& world, BlackjackListener& listener)
      : BaseGameServerBlackjack(world, GameType::CARIBBEAN_BLACKJACK, CaribbeanBlackjackRules(), listener) {}
};

}  // namespace baize
