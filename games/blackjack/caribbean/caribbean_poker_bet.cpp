/*
 * Ranks the five shared cards and turns their value into a multiple of the stake.
 */
#include "games/blackjack/caribbean/caribbean_poker_bet.h"

#include "cards/hand_strength.h"
#include "cards/side_bets.h"

namespace baize {

int CaribbeanPokerReturns(int scaleValue) {
  // Low pairs must be caught before the lookup, whose one-pair entry would pay them 1 to 1. A pair
  // of tens, 110, goes on to it and returns 2.
  if (scaleValue > CardHandRank::ONE_PAIR_RANK && scaleValue < kCaribbeanLowestPayingPair) return 1;
  const int pays = PayOf(kCaribbeanPokerPays, scaleValue);
  return pays >= 1 ? pays + 1 : 0;
}

BlackjackSideBetOutcome CaribbeanPokerBet(const BlackjackDealtCards& cards) {
  const std::array<int, 5> five = {cards.dealer[0], cards.pot1[0], cards.pot1[1], cards.pot0[0], cards.pot0[1]};
  const int value = cards::StrengthScaleValue(cards::StrengthOf(five));
  return {.kind = value, .returns = CaribbeanPokerReturns(value)};
}

}  // namespace baize
