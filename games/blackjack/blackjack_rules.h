// BlackjackRules: what sets one blackjack variant apart, as data the round engine reads. Each game
// of the family is the engine with its own record; nothing else differs in its server.
#pragma once

#include <array>
#include <span>

#include "shell/money.h"

namespace baize {

// The dealt cards a side bet is decided on: the dealt pots' two cards each, and the dealer's two.
struct BlackjackDealtCards {
  std::span<const int> pot0;  // the first dealt pot
  std::span<const int> pot1;  // the second dealt pot, empty when only one is dealt
  std::span<const int> dealer;
};

// A side bet's outcome: a class the table names, and what a stake returns (0: lost; 1: back, a
// push; 1 + n: won n to 1).
struct BlackjackSideBetOutcome {
  int kind = 0;
  int returns = 0;
};
using BlackjackSideBet = BlackjackSideBetOutcome (*)(const BlackjackDealtCards&);

// What a 21 that always wins pays beyond its stake: its win, or a super bonus in its place.
struct BlackjackTwentyOneWin {
  Money win;
  Money superBonus;
};
struct BlackjackTwentyOneHand {
  std::span<const int> cards;
  Money stake;  // doubled stakes included
  bool doubled = false;
  bool dealtPot = false;  // not made by a split
  int upCard = 0;
};
using BlackjackTwentyOnePay = BlackjackTwentyOneWin (*)(const BlackjackTwentyOneHand&);

enum class BlackjackSurrenderRule { None, FirstDecision, AnyTime };

struct BlackjackRules {
  // Shoe: deckCount (from the settings) decks of 52, or of 48 without the tens; or a fresh single
  // deck at every deal.
  bool noTens = false;
  bool freshDeckEachRound = false;

  // Deal.
  bool dealerFirst = false;
  std::array<int, 2> dealtPots = {0, -1};  // -1: none

  // Play.
  bool hitEndsAt21 = false;              // else the hand plays on at 21
  bool passTwentyOne = false;            // a hand of 21 that play comes to is stood at once
  int maxHandCards = 0;                  // a hand ends when it holds so many; 0: no limit
  int lastSplittablePot = 0;             // pots up to this one may split (3..6 never do)
  bool splitAcesOneCard = true;          // split aces take one card each and stand
  bool doubleEndsHand = true;            // else a doubled hand plays on
  bool doubleFirstTwoCardsOnly = false;  // on a dealt pot's first two cards only
  bool doubleOnSplitEntry = false;       // and on the two cards of the hand a split puts in play
  BlackjackSurrenderRule surrender = BlackjackSurrenderRule::FirstDecision;
  bool surrenderRoundsUp = true;  // the refund of an odd stake rounds up to a whole chip
  bool feeOnSplit = true;         // the table's jackpot fee is due again at each split

  // Pays.
  Money naturalPays = Money(3) / 2;  // to 1
  bool naturalRoundsUp = true;
  // A dealer blackjack found by the insurance names the main bet's loss in its answer; else the
  // answer leaves that to the round's result (its winMoney stays 0).
  bool insuranceNamesMainLoss = true;
  bool naturalAtDeal = true;     // settled the moment it is dealt, before any insurance
  bool naturalTiePushes = true;  // else a natural beats a dealer blackjack
  // When set, a 21 beats every dealer hand but a blackjack and is paid by it; else it is compared.
  BlackjackTwentyOnePay twentyOnePay = nullptr;

  // Dealer.
  int dealerStandsOn = 17;
  int dealerMaxCards = 0;  // the first phase stops at so many; 0: no limit
  bool dealerSkipsWhenNoLiveHand = false;
  bool dealerMayHitSoft17 = true;  // when the setting says so

  // Hands of three or four aces win the ace jackpot, busted and surrendered ones too.
  bool aceJackpots = true;
  // The poker jackpot class of the up card and the two dealt pots' cards is open after each deal.
  bool pokerJackpotAtDeal = false;

  // Side bets, settled at the deal; none when null.
  std::array<BlackjackSideBet, 2> sideBets = {nullptr, nullptr};

  // Refill after a watched advertisement: the bet (the last one when none is placed) and the
  // advertisement's base amount each so many times, plus the side stakes when asked.
  int refillBetTimes = 1;
  int refillAdsTimes = 1;
  bool refillAddsSideStakes = true;
};

}  // namespace baize
