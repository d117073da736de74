// What a blackjack table books itself, at the moments its server names: the jackpot fee at every
// deal and at each split that charges one, and an ace-jackpot prize the moment a hand that earns
// it is decided. The server calls them inside its requests, so nothing waits for a play-back and
// closing the table loses nothing; the pot and its prizes stay the table's.
#pragma once

#include <cstdint>

#include "shell/jackpot_types.h"

namespace baize {

class JackpotPanel;

class BlackjackTableBooks {
 public:
  virtual ~BlackjackTableBooks() = default;
  virtual void BookFee() = 0;
  // Credits the prize of the class and returns it; never below 0.
  virtual int64_t BookAcePrize(BlackjackJackPot kind) = 0;
};

// The books of a table with a jackpot panel: the fee goes from the bankroll into the pot, a prize
// from the pot into the bankroll, each through the ledger.
class JackpotPanelBooks final : public BlackjackTableBooks {
 public:
  explicit JackpotPanelBooks(JackpotPanel& panel) : panel_(panel) {}
  void BookFee() override;
  int64_t BookAcePrize(BlackjackJackPot kind) override;

 private:
  JackpotPanel& panel_;
};

}  // namespace baize
