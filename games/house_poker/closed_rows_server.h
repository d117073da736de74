// ClosedRowsServer: the base of the house poker servers whose hand is two closed rows and no board
// (Three Card Poker, Crazy Four, High Card Flush, Caribbean Stud): the hand's two rows and the
// listener the game answers.
#pragma once

#include <vector>

#include "games/house_poker/house_bonus_server.h"

namespace baize {

template <class Listener>
class ClosedRowsServer : public HouseBonusServer {
 protected:
  ClosedRowsServer(engine::World& world, GameType game, Listener& client, HouseFreeChips freeChips = {})
      : HouseBonusServer(world, game, freeChips), client_(client) {}

  // The next 2 x n cards as the hand's rows: the player's then the dealer's, or one to each in turn.
  void DealRows(int n, bool inTurn) { HouseBonusServer::DealRows(n, userCards_, dealerCards_, inTurn); }

  Listener& client_;
  std::vector<int> userCards_;
  std::vector<int> dealerCards_;
};

}  // namespace baize
