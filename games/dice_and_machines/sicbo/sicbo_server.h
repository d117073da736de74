// SicboServer: the rules of Sic Bo. One round is one roll of three dice against the stakes spread
// over the board's 52 spots.
//
// Requests, and what each books before it answers:
// - RequestStartGame(stakes): takes every stake, rolls, and pays each winning spot its stake and
//   win as a write of its own; answers SicboStartGameResponse.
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

using SicboStake = BoardStakeOf<SicboBetSlotType>;
using SicboWin = BoardWinOf<SicboBetSlotType>;

// The roll and its settlement: the stakes taken in the order given, the winning ones with their wins,
// the winning stakes with their wins (paidBack), and what the bankroll took in of them (credited:
// less when it damps a large gain).
struct SicboStartGameResponse : BoardSettlement<SicboBetSlotType> {
  SicboDice dice{};
  // Every winning spot, staked or not, in the order of the win test.
  std::vector<SicboBetSlotType> winning;

  bool Winning(SicboBetSlotType type) const;
};

using SicboListener = ServerListener<SicboStartGameResponse>;

class SicboServer : public BoardServer<SicboServer, SicboListener> {
 public:
  static Money FreeChipsAmount() { return GameSetting::DEFAULT_ADS_MONEY * Money(2); }

  using BoardServer::BoardServer;

  void RequestStartGame(std::span<const SicboStake> stakes);

 private:
  SicboDice Roll();
};

}  // namespace baize
