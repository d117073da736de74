/*
 * Keeps the stakes of a hand played street by street and settles them. A deal clears the street
 * list and takes its stakes, each street bet appends to that list, and StreetStakes totals it with
 * the ante, so the deal has to come first.
 */
#include "games/house_poker/street_bonus_server.h"

#include <numeric>

#include "cards/card_hand_ranker.h"

namespace baize {

StreetResult StreetBonusServer::SettleHand(std::span<const int> played, int pays, const Money& staked, int paysFrom) {
  StreetResult result{.hand = CardHandRanker::CalculateHandRankFromListCardID(played), .pays = pays, .staked = staked};
  // With paysFrom 0 a push on 30 staked pays 30 back with a win of 0; with the default 1 it pays
  // nothing.
  if (pays >= paysFrom) {
    result.win = staked * Money(pays);
    result.booked = PayEach({result.win + staked});
  }
  return result;
}

void StreetBonusServer::StartStreets(const Money& ante) {
  StartHand(ante);
  streetBets_.clear();
}

void StreetBonusServer::DealFive(const Money& ante, const Money& staked, const Money& threeCard, const Money& sixCard) {
  StartStreets(ante);
  betMoneyThreeCard_ = threeCard;
  betMoneySixCard_ = sixCard;
  cards_ = DealInOrder(kHandCards);
  const Money stakes = staked + threeCard + sixCard;
  if (stakes > 0) TakeStake(stakes);
}

int StreetBonusServer::BetStreet(int count) {
  TakeStake(anteMoney_ * Money(count));
  streetBets_.push_back(count);
  return Streets() - 1;
}

Money StreetBonusServer::StreetStakes() const {
  // Ante 10 with street bets 1, 3 and 2 gives 10 x (1 + 6) = 70.
  return anteMoney_ * Money(1 + std::accumulate(streetBets_.begin(), streetBets_.end(), 0));
}

SixCardBonusResult StreetBonusServer::SettleSixCardAndJackpot() {
  SixCardBonusResult result = GetResultSixCard(cards_, betMoneySixCard_, true);
  OpenJackpot(JackpotClassOf(cards_));
  return result;
}

}  // namespace baize
