// The two side bets of the house poker tables, as plain logic: the six-card bonus (the best five
// of six cards; nine to ace of one suit is the super royal) and the three-card bonus (three cards
// on the three-card scale). One settlement serves both: a multiple of 1 or more pays
// stake + stake x multiple into the bankroll at once; anything else loses the stake. The pay
// table in force is passed in by the caller, chosen at that moment.
#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "shell/money.h"

namespace baize {

enum class SixCardBonusWinType : int {
  SuperRoyalFlush = 0,
  RoyalFlush = 1,
  StraightFlush = 2,
  FullHouse = 3,
  FourOfKind = 4,
  Flush = 5,
  Straight = 6,
  ThreeOfKind = 7,
  None = 8,
};

enum class ThreeCardBonusWinType : int {
  MiniRoyal = 0,
  StraightFlush = 1,
  ThreeOfKind = 2,
  Straight = 3,
  Flush = 4,
  Pair = 5,
  None = 6,
};

// A pay table: category (a value rounded down to its hundred) to multiple; a missing category pays 0.
using PayTable = std::span<const std::pair<int, int>>;
int PayOf(PayTable table, int handValue);

// The tables a player can choose, by index.
extern const std::array<std::array<std::pair<int, int>, 8>, 4> kSixCardPayTables;
extern const std::array<std::array<std::pair<int, int>, 6>, 5> kThreeCardPayTables;

struct SideBetMoney {
  Money winMoney;   // stake + stake x multiple on a win, else 0
  Money loseMoney;  // the stake on a loss, else 0
};

// What the hand has won and lost so far in side bets.
struct SideBetTotals {
  Money winMoney;
  Money loseMoney;
};

// The one settlement: books a win into the bankroll and the totals, or a loss into the totals.
SideBetMoney SettleSideBet(const Money& stake, int multiple, SideBetTotals& totals);

struct SixCardBonusResult {
  int payout = 0;
  int sixCardId = kEmptyCardSlot;
  CardHand hand;
  Money winMoney;
  Money loseMoney;
  SixCardBonusWinType winType = SixCardBonusWinType::None;
};

struct ThreeCardBetResult {
  int payout = 0;
  Money winMoney;
  Money loseMoney;
  CardHand hand;
};

// The best five of the ids; a royal flush whose first unused card is the nine of its suit becomes
// the super royal (1900), holding that nine as a sixth card.
CardHand GetSixCardBonusHandRank(std::span<const int> listCard);
SixCardBonusWinType GetSixCardBonusWinType(const CardHand& hand);
ThreeCardBonusWinType GetThreeCardBonusWinType(const CardHand& hand);

// The side bets of one hand of a house poker table: the extra card drawn once a hand for the
// six-card bonus, and the totals the settlements book.
class SideBetBook {
 public:
  void ResetStartGame();

  // Settles the six-card bonus. drawnCard is the card the server drew for this call (it draws
  // one on every call, used or not); with willGetNewCard the hand's extra card joins the ids,
  // the first drawn card becoming it. A stake of 0 or less settles nothing.
  SixCardBonusResult GetResultSixCard(std::vector<int> listCard, const Money& betMoney, bool willGetNewCard,
                                      int drawnCard, PayTable table);
  ThreeCardBetResult GetResultThreeCard(std::span<const int> listCard, const Money& betMoney, PayTable table);

  int CurrentSixCardID() const { return currentSixCardID_; }
  const SideBetTotals& Totals() const { return totals_; }

 private:
  int currentSixCardID_ = kEmptyCardSlot;
  SideBetTotals totals_;
};

}  // namespace baize
