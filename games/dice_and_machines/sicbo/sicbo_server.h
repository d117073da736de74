// SicboServer: the rules of Sic Bo. One round is one roll of three dice against the stakes spread
// over the board's 52 spots.
//
// Requests, and what each books before it answers:
// - RequestStartGame(stakes by spot): takes every stake, rolls, and pays each winning spot its
//   stake and win as a write of its own; answers SicboStartGameResponse.
// - RequestGetMoneyAfterWatchAds(): grants the free chips (2 x 3,109) and tells the bus
//   "RequestGetMoneyAfterWatchAds".
#pragma once

#include <span>
#include <vector>

#include "games/dice_and_machines/board_server.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_slot_type.h"
#include "shell/game_setting.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

struct SicboStartGameResponse {
  SicboDice dice{};
  // Every winning spot, staked or not, in the order of the win test.
  std::vector<SicboBetSlotType> winning;
  // By spot: the win (without the stake) of each winning staked spot, 0 elsewhere.
  std::vector<Money> wins;
  // The stakes by spot, as taken.
  std::vector<Money> stakes;
  // The winning stakes with their wins, and what the bankroll took in of them (less when it
  // damps a large gain).
  Money paidBack;
  Money credited;

  bool Wins(SicboBetSlotType type) const;
};

using SicboListener = ServerListener<SicboStartGameResponse>;

class SicboServer : public BoardServer<SicboServer, SicboListener> {
 public:
  static Money FreeChipsAmount() { return GameSetting::DEFAULT_ADS_MONEY * Money(2); }

  using BoardServer::BoardServer;

  // The stakes by spot value (missing spots are 0).
  void RequestStartGame(std::span<const Money> stakes);

 private:
  SicboDice Roll();
};

}  // namespace baize
