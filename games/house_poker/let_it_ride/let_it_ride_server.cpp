/*
 * Steps a hand from Entry through First and Second and back to Entry, and each request checks the
 * round before it touches money or cards. Withdrawing and continuing share one path, Decide, which
 * tells the spot from the round still current; the second decision runs on into Settle.
 */
#include "games/house_poker/let_it_ride/let_it_ride_server.h"

#include <span>
#include <utility>

namespace baize {

LetItRideServer::LetItRideServer(engine::World& world, LetItRideListener& client)
    : StreetBonusServer(world, GameType::LET_IT_RIDE, client, {.antes = kSpots}) {}

void LetItRideServer::RequestDealCard(const Money& betMoney, const Money& threeCardMoney, const Money& sixCardMoney) {
  if (!Awaits(LetItRideRound::Entry)) return;
  SetRound(LetItRideRound::First);
  betPos1_ = true;
  betPos2_ = true;
  DealFive(betMoney, betMoney * kSpots, threeCardMoney, sixCardMoney);
  const std::span<const int> own(cards_.data(), kPlayerCards);
  client_.OnResponse(StreetDeal{.cards = cards_, .threeCard = GetResultThreeCard(own, threeCardMoney)});
}

void LetItRideServer::RequestWithdraw(bool isPos1) {
  if (Awaits(isPos1 ? LetItRideRound::First : LetItRideRound::Second)) Decide(true);
}

void LetItRideServer::RequestContinue() {
  if (!Awaits(LetItRideRound::Entry)) Decide(false);
}

void LetItRideServer::Decide(bool withdraw) {
  // Read before SetRound below moves the hand on, because it chooses both the spot's flag and the
  // way out.
  const bool first = Awaits(LetItRideRound::First);
  const Money returned = withdraw ? anteMoney_ : Money();
  if (withdraw) PayOut(returned);
  (first ? betPos1_ : betPos2_) = !withdraw;
  if (!first) {
    Settle(returned);
    return;
  }
  SetRound(LetItRideRound::Second);
  client_.OnResponse(StreetCard{.index = kPlayerCards, .returned = returned});
}

void LetItRideServer::Settle(Money returned) {
  SetRound(LetItRideRound::Entry);
  // With spot 1 withdrawn and spot 2 left, an ante of 100 settles as 2 x 100, so both flags must
  // be final by now.
  StreetResult result = SettleHand(cards_, kPays.OfCards(cards_), anteMoney_ * Money(BetsInPlay()));
  result.returned = returned;
  result.sixCard = SettleSixCardAndJackpot();
  client_.OnResponse(std::move(result));
}

}  // namespace baize
