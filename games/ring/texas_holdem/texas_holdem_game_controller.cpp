/*
 * Starts a hold'em hand from the panel's current choices, rolling the computers' level before the
 * server is asked.
 */
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"

#include "games/ring/texas_holdem/texas_holdem_ai.h"

namespace baize {

RingServer::StartResult TexasHoldemGameController::StartHand() {
  const TexasHoldemSettings settings = GameView().ChosenSettings();
  const int aiLevel = TexasHoldemAI::RollAiLevel(
      static_cast<TexasHoldemAiLevel>(TexasHoldemSettings::AiLevelOf(settings.aiLevelIndex)), GetWorld().GetRandom());
  // The seat layout changes only between hands; during one, the request is still made and its
  // result returned.
  if (!Server().IsGamePlaying()) UseLayout(settings.playerCount);
  return Server().RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   aiLevel, settings.maxRaise);
}

}  // namespace baize
