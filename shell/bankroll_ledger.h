// BankrollLedger: every chip that enters or leaves the bankroll, booked by why it moved. Servers
// book stakes and payouts, the jackpot its fee and prizes, refills and rewards their gifts, so
// that a round can be held to before - stakes - fees + payouts + gifts. A change of the bankroll
// that skips MoveChips is missing from the books, which is how a lost chip shows.
#pragma once

#include <cstdint>

#include "shell/money.h"

namespace baize {

// Prize: a win that no stake bought, as the slot machine's spins, played with tickets.
enum class ChipFlow { Stake, Fee, Payout, Gift, Prize };

struct BankrollLedger {
  Money stakes;
  Money fees;
  Money payouts;
  Money gifts;  // refills, rewards, awards, and what bankroll management brings or holds back
  Money prizes;
  int64_t stakeCount = 0;  // how many stakes were taken, each bet on its own

  Money Net() const { return payouts + gifts + prizes - stakes - fees; }
  void Book(ChipFlow flow, const Money& amount);
  // The ledger of the current world.
  static BankrollLedger& Get();
};

namespace Utility {

// Moves the chips into (a payout or gift) or out of (a stake or fee) the bankroll, and books what
// the bankroll's rules let move.
void MoveChips(ChipFlow flow, const Money& amount);
// Bankroll management: puts value in play (UserController::SetBankRoll) and books the change.
void PutInPlay(const Money& value);

}  // namespace Utility

}  // namespace baize
