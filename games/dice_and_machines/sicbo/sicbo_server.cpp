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

// The dice are rolled first: the settlement takes every stake and pays each winner at once.
void SicboServer::RequestStartGame(std::span<const Money> stakes) {
  SicboStartGameResponse response;
  response.stakes.assign(static_cast<size_t>(kSicboSpotCount), Money{});
  std::copy_n(stakes.begin(), std::min(stakes.size(), response.stakes.size()), response.stakes.begin());
  response.dice = Roll();
  response.winning = WinningSpots(response.dice);
  std::vector<BoardStakeOf<SicboBetSlotType>> board;
  for (int spot = 0; spot < kSicboSpotCount; ++spot)
    board.push_back({SpotType(spot), response.stakes[static_cast<size_t>(spot)]});
  BoardSettlement<SicboBetSlotType> settled;
  Settle(
      settled, board,
      [&response](SicboBetSlotType type) { return response.Wins(type) ? WinFactor(type, response.dice) : 0; },
      BoardPayWrites::StakeWithWin);
  response.wins.assign(response.stakes.size(), Money{});
  for (const BoardWinOf<SicboBetSlotType>& win : settled.wins)
    response.wins[static_cast<size_t>(SpotIndex(win.slot))] = win.win;
  response.paidBack = settled.paidBack;
  response.credited = settled.credited;
  listener_.OnResponse(std::move(response));
}

}  // namespace baize
