/*
 * Plays a hand in two requests: the first takes the stakes, deals, and settles pair plus and the
 * ante bonus from the player's cards alone; the second settles the rest once the player has played
 * or folded. The six-card stake is held between them because its result comes only with the
 * second.
 */
#include "games/house_poker/three_card_poker/three_card_poker_server.h"

#include <utility>

#include "cards/three_card_hand_ranker.h"

namespace baize {

ThreeCardPokerServer::ThreeCardPokerServer(engine::World& world, ThreeCardPokerListener& client)
    : ClosedRowsServer(world, GameType::THREE_CARD_POKER, client, {.antes = 1, .lastBetStandsAsAnte = true}) {}

CardHand ThreeCardPokerServer::ThreeCardHand(std::span<const int> ids) {
  CardHand hand(ids);
  ThreeCardPokerHandRanker::CalculateHandRank(hand);
  return hand;
}

void ThreeCardPokerServer::RequestStartGame(const Money& betMoney, const Money& pairPlusBet,
                                            const Money& sixCardBonusBet) {
  // A refused deal leaves the stored six-card stake alone and sends no answer.
  if (!OpenDeal(betMoney, {betMoney, pairPlusBet, sixCardBonusBet}, kHandCards, false)) return;
  betMoneySixCard_ = sixCardBonusBet;

  auto deal = DealtRows<ThreeCardPokerDealResponse>(ThreeCardHand(userCards_));
  const ThreeCardBetResult pairPlus = GetResultThreeCard(userCards_, pairPlusBet);
  const Money anteBonus = betMoney * Money(AnteBonusMultiple(deal.userHand.handRank));
  if (anteBonus > 0) PayOut(anteBonus);
  // winMoney includes the stake, so 20 back on a stake of 10 is reported as 10; a loss is reported
  // as 0, not as minus the stake.
  deal.pairPlus = {.stake = pairPlusBet, .win = pairPlus.winMoney > 0 ? pairPlus.winMoney - pairPlusBet : Money()};
  deal.anteBonus = anteBonus;
  client_.OnResponse(std::move(deal));
}

void ThreeCardPokerServer::RequestPlay(bool isPlay) {
  if (!Decide()) return;
  if (isPlay) {
    TakeStake(anteMoney_);
    // The jackpot is the player's three with the dealer's first two, and only for a played hand.
    OpenJackpot(JackpotClassOf(WithDealerCards(2)));
  }
  client_.OnResponse(Settle(isPlay));
}

ThreeCardPokerResultResponse ThreeCardPokerServer::Settle(bool isPlay) {
  const int user = cards::ThreeCardStrengthOf(FirstOf<kHandCards>(userCards_));
  const int dealer = cards::ThreeCardStrengthOf(FirstOf<kHandCards>(dealerCards_));
  ThreeCardPokerResultResponse result;
  result.dealerHand = ThreeCardHand(dealerCards_);
  result.userHand = ThreeCardHand(userCards_);
  result.isFold = !isPlay;
  result.compareResult = user == dealer ? CardHandCompareResult::Draw
                                        : (user > dealer ? CardHandCompareResult::Win : CardHandCompareResult::Lose);
  SettleSixCardOn(result, WithDealerCards(kHandCards), false);
  // The six-card bonus is settled for a fold too, but the ante and play bet are not. compareResult
  // is already set, so a folded hand can still read Win; check isFold first.
  if (!isPlay) return result;
  result.isDealerQualified = IsDealerQualified(result.dealerHand.handRank);
  SettleMain(result, 1);
  return result;
}

}  // namespace baize
