// JackpotPanel: the progressive pot as a table sees it, with the prizes of both jackpots and their
// messages.
//
// The pot itself lives in the cloud or, until the cloud answers, in the panel; a panel says what
// it holds and takes amounts out of it. Prizes and messages follow from the pot alone, so they
// are written here once, as data, for every panel. No prize is below 0, whatever the pot holds.
#pragma once

#include <cstdint>
#include <string>

#include "shell/jackpot_types.h"
#include "shell/poker_hand_type.h"

namespace baize {

// One prize class: a fixed sum, or a share of the pot (in whole chips), and the hand the message names.
struct JackpotPrize {
  int64_t fixed = 0;
  int64_t potPercent = 0;  // 0: the fixed sum
  const char* hand = nullptr;
};
// Flush 100, full house 200, four of a kind 3000, a straight flush a tenth of the pot, a royal or
// super royal flush the whole pot; None nothing.
JackpotPrize PokerPrize(PokerJackpotType type);
// Two aces 25 and 50, three unsuited aces 500, four unsuited 3000, three suited 5000, four red or
// black aces the whole pot; NONE nothing.
JackpotPrize BlackjackPrize(BlackjackJackPot type);

// The class a poker hand wins; every hand below a flush, the suit-named flushes and five aces win none.
PokerJackpotType HandTypeToPokerJackpotType(PokerHandType hand);

class JackpotPanel {
 public:
  virtual ~JackpotPanel() = default;

  // The pot as last reported, never below 0.
  virtual int64_t CurrentValue() const = 0;
  // Takes value out of the pot; a negative value adds to it.
  virtual void ReduceBy(int64_t value) = 0;

  // The round's fee: two chips from the bankroll into the pot.
  void BetJackpot();
  // What the blackjack tables call once they have credited an ace prize.
  void DoReward(int64_t money) { ReduceBy(money); }

  int64_t GetPokerJackpotWinMoney(PokerJackpotType type) const { return WinMoney(PokerPrize(type)); }
  int64_t GetBlackjackJackpotWinMoney(BlackjackJackPot type) const { return WinMoney(BlackjackPrize(type)); }
  // The win message of the class, naming its prize; empty for none.
  std::string GetDescriptionPoker(PokerJackpotType type) const { return Description(PokerPrize(type)); }
  std::string GetDescriptionBlackjack(BlackjackJackPot type) const { return Description(BlackjackPrize(type)); }

 private:
  int64_t WinMoney(const JackpotPrize& prize) const;
  std::string Description(const JackpotPrize& prize) const;
};

}  // namespace baize
