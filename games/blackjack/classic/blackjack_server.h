// BlackjackServer: classic blackjack. Decks of 52, the player dealt first; a hand ends when it
// busts or holds five cards, not at 21; one split, split aces one card each; surrender on the first
// decision, refunding half the bet rounded up; a natural is settled at the deal, 3:2 rounded up,
// and pushes against a dealer blackjack; the dealer stands on 17 with at most five cards and does
// not draw when no hand is left to beat. Side bets: Match the Dealer and 21+3.
#pragma once

#include "games/blackjack/base_game_server_blackjack.h"
#include "games/blackjack/classic_blackjack_rules.h"

namespace baize {

class BlackjackServer : public BaseGameServerBlackjack {
 public:
  // game: BLACKJACK, or a variant that keeps the classic rules and their stored settings.
  BlackjackServer(engine::World& world, BlackjackListener& listener, GameType game = GameType::BLACKJACK,
                  const BlackjackRules& rules = ClassicBlackjackRules())
      : BaseGameServerBlackjack(world, game, rules, listener) {}
};

}  // namespace baize
