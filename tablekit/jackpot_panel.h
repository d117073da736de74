// JackpotPanel: the progressive pot as a table sees it, with the poker prizes and their messages.
//
// The pot itself lives in the cloud or, until the cloud answers, in the panel; a panel says what
// it holds and takes amounts out of it. Prizes and messages follow from the pot alone, so they
// are written here once for every panel.
#pragma once

#include <cstdint>
#include <string>

#include "shell/jackpot_types.h"

namespace baize {

class JackpotPanel {
 public:
  virtual ~JackpotPanel() = default;

  // The pot as last reported.
  virtual int64_t CurrentValue() const = 0;
  // Takes value out of the pot; a negative value adds to it.
  virtual void ReduceBy(int64_t value) = 0;

  // The round's fee: two chips from the bankroll into the pot.
  void BetJackpot();
  // Flush 100, full house 200, four of a kind 3000, a straight flush a tenth of the pot (whole
  // chips), a royal or super royal flush the whole pot; nothing else wins.
  int64_t GetPokerJackpotWinMoney(PokerJackpotType type) const;
  // The win message of the class, naming the prize; empty for None.
  std::string GetDescriptionPoker(PokerJackpotType type) const;
};

}  // namespace baize
