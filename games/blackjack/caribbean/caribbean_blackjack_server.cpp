/*
 * Builds the rule set that CaribbeanBlackjackServer passes to the shared blackjack server, which
 * is all that sets this game apart there.
 */
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"

#include "games/blackjack/caribbean/caribbean_poker_bet.h"

namespace baize {

const BlackjackRules& CaribbeanBlackjackRules() {
  // Built on the first call and kept for the program's life, so the reference returned stays valid
  // for every server made with it.
  static const BlackjackRules rules = [] {
    BlackjackRules caribbean;
    caribbean.freshDeckEachRound = true;
    caribbean.dealerFirst = true;
    caribbean.dealtPots = {CaribbeanBlackjackServer::kHand1, CaribbeanBlackjackServer::kHand2};
    caribbean.hitEndsAt21 = true;
    caribbean.passTwentyOne = true;
    caribbean.maxHandCards = 0;
    // The hands a split makes are pots 3 to 6, above this limit, so they can't be split again.
    caribbean.lastSplittablePot = CaribbeanBlackjackServer::kHand2;
    caribbean.doubleEndsHand = false;
    caribbean.doubleFirstTwoCardsOnly = true;
    caribbean.doubleOnSplitEntry = true;
    caribbean.surrender = BlackjackSurrenderRule::None;
    caribbean.feeOnSplit = false;
    // Divided as Money, since 6 / 5 in ints would be 1. A bet of 10 wins 12.
    caribbean.naturalPays = Money(6) / 5;
    caribbean.naturalRoundsUp = false;
    caribbean.insuranceNamesMainLoss = false;
    caribbean.naturalAtDeal = false;
    caribbean.dealerStandsOn = 16;
    caribbean.dealerMaxCards = 0;
    caribbean.dealerSkipsWhenNoLiveHand = false;
    caribbean.dealerMayHitSoft17 = false;
    caribbean.aceJackpots = false;
    caribbean.pokerJackpotAtDeal = true;
    // The poker bet takes the first slot, in line with the one side bet the client's constructor
    // lists; the second stays empty.
    caribbean.sideBets = {CaribbeanPokerBet, nullptr};
    caribbean.refillBetTimes = 2;
    caribbean.refillAdsTimes = 2;
    caribbean.refillAddsSideStakes = false;
    return caribbean;
  }();
  return rules;
}

}  // namespace baize
