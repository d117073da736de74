#include "games/dice_and_machines/sicbo/sicbo_server.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

bool SicboStartGameResponse::Wins(SicboBetSlotType type) const {
  return std::find(winning.begin(), winning.end(), type) != winning.end();
}

SicboDice SicboServer::Roll() {
  SicboDice dice{};
  for (int& die : dice) die = GetWorld().GetRandom().Range(1, 7);
  return dice;
}

void SicboServer::RequestStartGame(std::span<const Money> stakes) {
  SicboStartGameResponse response;
  response.stakes.assign(static_cast<size_t>(kSicboSpotCount), Money{});
  std::copy_n(stakes.begin(), std::min(stakes.size(), response.stakes.size()), response.stakes.begin());
  for (const Money& stake : response.stakes) {
    if (stake > 0) TakeStake(stake);
  }
  response.dice = Roll();
  response.winning = WinningSpots(response.dice);
  response.wins.assign(response.stakes.size(), Money{});
  for (const SicboBetSlotType type : response.winning) {
    const auto spot = static_cast<size_t>(SpotIndex(type));
    const Money& stake = response.stakes[spot];
    if (stake <= 0) continue;
    const Money win = stake * Money(WinFactor(type, response.dice));
    response.wins[spot] = win;
    response.paidBack += stake + win;
    response.credited += PayEach({stake + win});
  }
  listener_.OnResponse(std::move(response));
}

}  // namespace baize
