#include "games/ring/texas_holdem/texas_holdem_game_controller.h"

#include "games/ring/ring_felt_print.h"
#include "games/ring/texas_holdem/texas_holdem_ai.h"
#include "shell/game_identity.h"

namespace baize {

FeltPrintText TexasHoldemGameController::FeltPrint() const {
  return RingFeltPrint(Utility::GetGameNameFromGameType(Game()), Ring().Rules().potLimit,
                       RingBlindsText(ChosenStake()));
}

RingServer::StartResult TexasHoldemGameController::StartHand() {
  const TexasHoldemSettings settings = GameView().ChosenSettings();
  const int aiLevel =
      TexasHoldemAI::RollAiLevel(static_cast<TexasHoldemAiLevel>(GameView().ChosenAiLevel()), GetWorld().GetRandom());
  if (!Server().IsGamePlaying()) UseLayout(settings.playerCount);
  return Server().RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   aiLevel, settings.maxRaise);
}

}  // namespace baize
