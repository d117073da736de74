/*
 * Changes the bankroll through UserController and books the difference in the world's ledger, so
 * both follow the same amount.
 */
#include "shell/bankroll_ledger.h"

#include "engine/world.h"
#include "shell/user_controller.h"

namespace baize {

// Only a stake is also counted, once per call whatever its amount.
void BankrollLedger::Book(ChipFlow flow, const Money& amount) {
  switch (flow) {
    case ChipFlow::Stake:
      stakes += amount;
      ++stakeCount;
      break;
    case ChipFlow::Fee: fees += amount; break;
    case ChipFlow::Payout: payouts += amount; break;
    case ChipFlow::Gift: gifts += amount; break;
    case ChipFlow::Prize: prizes += amount; break;
  }
}

BankrollLedger& BankrollLedger::Get() { return engine::World::Current().Singleton<BankrollLedger>(); }

void Utility::MoveChips(ChipFlow flow, const Money& amount) {
  UserController& user = UserController::GetInstance();
  const bool out = flow == ChipFlow::Stake || flow == ChipFlow::Fee;
  const Money before = user.BankRoll();
  user.BankRoll(out ? before - amount : before + amount);
  // The bankroll's own rules (its floor, the damping of large gains) may move less than asked:
  // the books hold what moved.
  const Money moved = out ? before - user.BankRoll() : user.BankRoll() - before;
  // Measured from the balance, not from the request: if a stake of 50 lowers the bankroll by only
  // 30, 30 is booked.
  BankrollLedger::Get().Book(flow, moved);
}

void Utility::PutInPlay(const Money& value) {
  UserController& user = UserController::GetInstance();
  const Money before = user.BankRoll();
  user.SetBankRoll(value);
  // The change is signed: going from 100 to 80 books a gift of -20, which keeps Net in step.
  BankrollLedger::Get().Book(ChipFlow::Gift, user.BankRoll() - before);
}

}  // namespace baize
