/*
 * Plays one hand as a small state machine: the deal moves the round from None to Dealt, an
 * optional trade to Traded, and the settlement back to None. Each request checks the round and
 * moves it on before it touches chips or cards, then answers the listener last. The cards and
 * stakes stay in the fields between requests, so the settlement judges whichever card the player
 * holds by then.
 */
#include "games/baccarat_war/poker_war/poker_war_server.h"

#include <utility>

namespace baize {

PokerWarServer::PokerWarServer(engine::World& world, PokerWarListener& client)
    : HouseCardServerOf(world, client, {.decks = kDecks, .renewAtMost = kRenewAtMost}, 0) {}

PokerWarPerfectMatchType PokerWarServer::MatchOf(int userCard, int dealerCard, int dealerCard2) {
  using T = PokerWarPerfectMatchType;
  const int rank = PointAceHigh(userCard);
  const bool firstRank = PointAceHigh(dealerCard) == rank;
  const bool secondRank = PointAceHigh(dealerCard2) == rank;
  // Tested from the best pay down, as one hand can fit several. A dealer pair of the user's rank,
  // with only one the very card, fits both BothCard and PerfectOneCard; this order gives it 30,
  // not 10.
  if (dealerCard == userCard && dealerCard2 == userCard) return T::PerfectBothCard;
  if (firstRank && secondRank) return T::BothCard;
  if (dealerCard == userCard || dealerCard2 == userCard) return T::PerfectOneCard;
  if (firstRank || secondRank) return T::OneCard;
  return T::NoMatch;
}

int PokerWarServer::CountedDealerCard(int dealerCard, int dealerCard2) {
  // On equal ranks the second card is returned, which changes nothing in the comparison since only
  // rank counts.
  return PointAceHigh(dealerCard) > PointAceHigh(dealerCard2) ? dealerCard : dealerCard2;
}

void PokerWarServer::RequestStartGame(const Money& betMoney, const Money& perfectMatchMoney) {
  if (!Awaits(PokerWarRound::None)) return;
  SetRound(PokerWarRound::Dealt);
  perfectMatchMoney_ = StartStakedRound(betMoney, perfectMatchMoney);
  userCardId_ = Draw();
  dealerCardId_ = Draw();
  dealerCardId2_ = Draw();
  client_.OnResponse(
      PokerWarDealResponse{.userCard = userCardId_, .dealerCard = dealerCardId_, .dealerCard2 = dealerCardId2_});
}

void PokerWarServer::RequestTrade() {
  if (!Awaits(PokerWarRound::Dealt)) return;
  SetRound(PokerWarRound::Traded);
  TakeStake(betMoney_);
  // The fields are set in order: the spent card, then the one drawn in its place.
  client_.OnResponse(PokerWarTradeResponse{.oldCard = std::exchange(userCardId_, Draw()), .newCard = userCardId_});
}

void PokerWarServer::RequestEndGame(PokerWarAction action) {
  if (action == PokerWarAction::Trade) return;
  if (!Awaits(PokerWarRound::Dealt) && !Awaits(PokerWarRound::Traded)) return;
  // Read before the round is cleared below; afterwards nothing else tells that a third stake is on
  // the table.
  const bool traded = Awaits(PokerWarRound::Traded);
  SetRound(PokerWarRound::None);
  const Money& a = betMoney_;
  const bool raised = action == PokerWarAction::Raise;
  if (raised) TakeStake(a);

  PokerWarResultResponse r{
      .action = action, .dealerCardCounted = CountedDealerCard(dealerCardId_, dealerCardId2_), .traded = traded};
  const int user = PointAceHigh(userCardId_);
  const int dealer = PointAceHigh(r.dealerCardCounted);
  const Money tradeStake = traded ? a : Money();
  const Money raiseStake = raised ? a : Money();
  Money returned;
  if (user > dealer) {
    r.result = CardHandCompareResult::Win;
    r.winMoney = a + raiseStake + tradeStake;
    // With an ante of 10, traded and raised, 30 was staked and (10 + 10) * 2 + 10 = 50 comes back.
    returned = (a + raiseStake) * 2 + tradeStake;
  } else if (user == dealer) {
    r.result = CardHandCompareResult::Draw;
    returned = a + raiseStake + tradeStake;
  } else {
    r.result = CardHandCompareResult::Lose;
  }

  // Judged whatever the main result, so a lost hand can still pay here. A stake of 5 on OneCard
  // wins 15 and returns 20.
  Money sideReturned;
  if (perfectMatchMoney_ > 0) {
    r.matchType = MatchOf(userCardId_, dealerCardId_, dealerCardId2_);
    r.rate = RateOf(r.matchType);
    r.sideWin = perfectMatchMoney_ * Money(r.rate);
    if (r.sideWin > 0) sideReturned = perfectMatchMoney_ + r.sideWin;
  }
  // Booked in two calls so the table can release the side bet's credit in its own show, ahead of
  // the main win.
  r.mainBooked = PayEach({returned});
  r.sideBooked = PayEach({sideReturned});
  client_.OnResponse(std::move(r));
}

}  // namespace baize
