// TexasHoldemGameController: the hold'em table. The board table routine plays the hand; this
// makes the server and deals each hand from the settings panel: players, stake, turn time, raise
// cap and, in the game's own edition, the computers' level, rolled anew for every hand.
#pragma once

#include <memory>

#include "games/ring/board_game_scene.h"
#include "games/ring/texas_holdem/texas_holdem_server.h"
#include "games/ring/texas_holdem/texas_holdem_table_view.h"

namespace baize {

class TexasHoldemGameController final : public BoardGameScene {
 public:
  // The server waits on the given timer, or on the world's delayed calls without one.
  explicit TexasHoldemGameController(TexasHoldemTableView& view, RingTimer* timer = nullptr);
  // The table on its own widgets, which it keeps.
  explicit TexasHoldemGameController(std::unique_ptr<TexasHoldemTableView> view);

  TexasHoldemServer& Server() const { return *server_; }

 protected:
  void Awake() override;
  RingServer::StartResult StartHand() override;
  Money ChosenStake() const override { return view_.ChosenSettings().stake; }
  FeltPrintText FeltPrint() const override;
  void OnSpeed(float speed) override { server_->SetSpeed(speed); }

 private:
  std::unique_ptr<TexasHoldemTableView> ownView_;
  TexasHoldemTableView& view_;
  RingTimer* timer_ = nullptr;
  std::unique_ptr<TexasHoldemServer> server_;
};

}  // namespace baize
