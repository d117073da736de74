#include "games/baccarat_war/house_card_betting.h"

namespace baize {

HouseBettingRules HouseCardBetting(bool sideBet) {
  HouseBettingRules rules;
  if (sideBet) {
    rules.sideBets = {
        HouseSideBet{.stake = HouseSideBet::Stake::Chips, .skipped = HouseSideBet::WhenSkipped::KeepsLast}};
    rules.stepDelay = 0.25;
  } else {
    // With no side bet to ask, the ante's confirmation is the deal.
    rules.shortStartAtOnce = true;
  }
  rules.hasRebet = false;
  rules.hasFee = false;
  rules.clearDelay = 1;
  rules.lastBetDelay = 0.5;
  return rules;
}

}  // namespace baize
