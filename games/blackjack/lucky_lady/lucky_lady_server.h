// LuckyLadyServer: Lucky Lady blackjack, classic blackjack whose one side bet is the Lucky Lady
// bet, settled at the deal on the player's two cards and the dealer's two. The refill adds no
// side stake.
#pragma once

#include "games/blackjack/base_game_server_blackjack.h"

namespace baize {

const BlackjackRules& LuckyLadyRules();

class LuckyLadyServer : public BaseGameServerBlackjack {
 public:
  LuckyLadyServer(engine::World& world, BlackjackListener& listener)
      : BaseGameServerBlackjack(world, GameType::LUCKY_LADY_BLACKJACK, LuckyLadyRules(), listener) {}
};

}  // namespace baize
