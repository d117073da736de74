// TexasHoldemGameController: the hold'em table. The board table routine plays the hand; this
// deals each hand from the settings panel: players, stake, turn time, raise cap and, in the
// game's own edition, the computers' level, rolled anew for every hand.
#pragma once

#include "games/ring/board_game_scene.h"
#include "games/ring/ring_game_scene_of.h"
#include "games/ring/texas_holdem/texas_holdem_server.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"

namespace baize {

class TexasHoldemGameController final
    : public RingGameSceneOf<BoardGameScene, TexasHoldemServer, TexasHoldemTableView, GameType::TEXAS_HOLDEM> {
 public:
  using RingGameSceneOf::RingGameSceneOf;

 protected:
  RingServer::StartResult StartHand() override;
};

}  // namespace baize
