// The records a Ban Luck round hands from the server to its table: a seat for the round (its
// stake and whole hand) and the settlement of one seat. A valued hand is BanLuckHandInfo of the
// table kit, which its hand label reads.
#pragma once

#include "shell/money.h"
#include "tablekit/family_hand_values.h"

namespace baize {

// Always from the first hand's side; the server passes the banker's hand first, so WIN is the
// banker (the player) beating a seat.
enum class BanLuckHandCompareResult : int { WIN = 0, LOSE = 1, DRAW = 2 };

struct BLComHandInfo {
  Money betMoney;  // whole chips
  BanLuckHandInfo handInfo;
  bool canBeChecked = true;  // until the seat is settled; a settled seat is never settled again
  int comID = 0;             // 0..5: the seat, its name, its views
};

struct BanLuckComResult {
  int comID = 0;
  BanLuckHandInfo handInfo;
  // From the seat's side: above 0 the banker paid it, below 0 the banker collected; 0 for a draw
  // and for a Free Hand.
  Money moneyChanged;
  // What the bankroll moved when the seat was settled (minus moneyChanged, unless the bankroll's
  // own rules trimmed it): what the money panel holds back until the seat is shown.
  Money bankrollChange;
};

}  // namespace baize
