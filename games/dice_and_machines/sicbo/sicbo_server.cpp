#include "games/dice_and_machines/sicbo/sicbo_server.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

bool SicboStartGameResponse::Winning(SicboBetSlotType type) const {
  return std::find(winning.begin(), winning.end(), type) != winning.end();
}

SicboDice SicboServer::Roll() {
  SicboDice dice{};
  for (int& die : dice) die = GetWorld().GetRandom().Range(1, 7);
  return dice;
}

// The dice are rolled first: the settlement takes every stake and pays each winner at once.
void SicboServer::RequestStartGame(std::span<const SicboStake> stakes) {
  SicboStartGameResponse response;
  response.dice = Roll();
  response.winning = WinningSpots(response.dice);
  Settle(
      response, stakes,
      [&response](SicboBetSlotType type) { return response.Winning(type) ? WinFactor(type, response.dice) : 0; },
      BoardPayWrites::StakeWithWin);
  listener_.OnResponse(std::move(response));
}

}  // namespace baize
