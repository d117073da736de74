/*
 * Plays a hand in one or two requests. The deal ends it at once for a pair or consecutive ranks;
 * otherwise card0_ and card1_ are kept and the round stays at Raise until the second request.
 */
#include "games/baccarat_war/red_dog/red_dog_server.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace baize {

RedDogServer::RedDogServer(engine::World& world, RedDogListener& client)
    : HouseCardServerOf(world, client, ShoeRule{.decks = 1, .renewAtMost = ShoeRule::kEveryDeal}, 2) {}

// A five and a nine give 4 - 1 = 3, in either order.
int RedDogServer::SpreadOf(int card0, int card1) { return std::abs(PointAceHigh(card0) - PointAceHigh(card1)) - 1; }

void RedDogServer::RequestStartGame(const Money& ante) {
  if (!Awaits(RedDogRound::None) || ante < 1) return;
  StartStakedRound(ante);
  card0_ = Draw();
  card1_ = Draw();

  RedDogDealResponse deal{.card0 = card0_, .card1 = card1_, .ante = ante};
  const int spread = SpreadOf(card0_, card1_);
  if (spread > 0) {
    deal.kind = RedDogDeal::Spread;
    deal.spread = spread;
    SetRound(RedDogRound::Raise);
  } else if (spread == 0) {
    deal.kind = RedDogDeal::Consecutive;
    deal.booked = PayEach({ante});
  } else {
    // The pair's third card is decided now, so the deal settles it.
    deal.kind = RedDogDeal::Pair;
    deal.card2 = Draw();
    // Comparing with card0_ alone is enough, as card1_ has the same rank here.
    if (PointAceHigh(deal.card2) == PointAceHigh(card0_)) {
      deal.factor = kTripsPays;
      deal.winMoney = ante * Money(kTripsPays);
    }
    // With an ante of 10, three of a kind books 10 + 110 = 120, and a miss books the 10 alone.
    deal.booked = PayEach({ante + deal.winMoney});
  }
  client_.OnResponse(std::move(deal));
}

void RedDogServer::RequestConsecutiveCard(const Money& raise) {
  if (!Awaits(RedDogRound::Raise) || raise < 0 || raise > betMoney_) return;
  // The round closes before the stake is taken, so a repeated request fails the check above.
  SetRound(RedDogRound::None);
  if (raise > 0) TakeStake(raise);
  RedDogThirdCardResponse result{.card2 = Draw(), .ante = betMoney_, .raise = raise};
  const auto [low, high] = std::minmax(PointAceHigh(card0_), PointAceHigh(card1_));
  const int third = PointAceHigh(result.card2);
  result.spread = high - low - 1;
  if (low < third && third < high) {
    result.factor = SpreadPay(result.spread);
    // Ante 10, raise 5 and factor 4 make 15 staked, 60 won and 75 booked.
    const Money staked = betMoney_ + raise;
    result.winMoney = staked * Money(result.factor);
    result.booked = PayEach({staked + result.winMoney});
  }
  client_.OnResponse(std::move(result));
}

}  // namespace baize
