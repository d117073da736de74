#include "games/ring/texas_holdem/texas_holdem_game_controller.h"

#include <utility>

#include "engine/world.h"
#include "games/ring/ring_felt_print.h"
#include "games/ring/texas_holdem/texas_holdem_ai.h"
#include "shell/game_identity.h"

namespace baize {

TexasHoldemGameController::TexasHoldemGameController(TexasHoldemTableView& view, RingTimer* timer)
    : BoardGameScene(GameType::TEXAS_HOLDEM, view), view_(view), timer_(timer) {}

TexasHoldemGameController::TexasHoldemGameController(std::unique_ptr<TexasHoldemTableView> view)
    : BoardGameScene(GameType::TEXAS_HOLDEM, *view), ownView_(std::move(view)), view_(*ownView_) {}

void TexasHoldemGameController::Awake() {
  server_ = std::make_unique<TexasHoldemServer>(GetWorld(), timer_);
  server_->SetListener(this, this);
  SetBoard(server_.get());
}

FeltPrintText TexasHoldemGameController::FeltPrint() const {
  return RingFeltPrint(Utility::GetGameNameFromGameType(Game()), Ring().Rules().potLimit,
                       RingBlindsText(ChosenStake()));
}

RingServer::StartResult TexasHoldemGameController::StartHand() {
  const TexasHoldemSettings settings = view_.ChosenSettings();
  const int aiLevel =
      TexasHoldemAI::RollAiLevel(static_cast<TexasHoldemAiLevel>(view_.ChosenAiLevel()), GetWorld().GetRandom());
  if (!server_->IsGamePlaying()) UseLayout(settings.playerCount);
  return server_->RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   aiLevel, settings.maxRaise);
}

}  // namespace baize
