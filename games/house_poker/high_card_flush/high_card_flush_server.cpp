/*
 * Runs a High Card Flush hand in two steps: the deal ranks the player's cards, fixes the highest
 * raise and settles both side bets, then a raise or a fold closes it. The player's hand and raise
 * limit are kept from the deal for the raise, while the dealer's cards are ranked only once the
 * decision is made.
 */
#include "games/house_poker/high_card_flush/high_card_flush_server.h"

#include <utility>

#include "shell/game_setting.h"

namespace baize {

HighCardFlushServer::HighCardFlushServer(engine::World& world, HighCardFlushListener& client)
    : ClosedRowsServer(world, GameType::HIGH_CARD_FLUSH, client, {.antes = 1, .lastBetStandsAsAnte = true}) {}

bool HighCardFlushServer::IsDealerQualified(const HighCardFlushCardHand& dealerHand) {
  // Four suited cards pass on length alone, 4 > 3, whatever their ranks. Three must also pass the
  // nine-high test, and two fail both conditions.
  const size_t length = dealerHand.HighestFlush().size();
  return length > kDealerQualifyingFlush ||
         (length == kDealerQualifyingFlush && HighCardFlushHandRanker::IsNineHigh(dealerHand));
}

HighCardFlushCardHand HighCardFlushServer::HandOf(const std::vector<int>& ids) {
  return HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(ids));
}

void HighCardFlushServer::RequestStartGame(const Money& betMoney, const Money& flushBetMoney,
                                           const Money& straightFlushBetMoney) {
  // One card to the player, then one to the dealer, seven times.
  if (!OpenDeal(betMoney, {betMoney, flushBetMoney, straightFlushBetMoney}, kHandCards, true)) return;
  userHand_ = HandOf(userCards_);

  auto deal = DealtRows<HighCardFlushDealResponse>(userHand_);
  const size_t flush = userHand_.HighestFlush().size();
  // A six-card flush allows a raise of three antes and pays the flush bet 75 to 1; a five-card one
  // allows two and pays 5 to 1.
  highestRaise_ = HighestRaiseOf(flush);
  deal.highestRaise = highestRaise_;
  deal.straightFlush = HighCardFlushHandRanker::CalculateStraightFlushHand(userHand_);
  deal.flushBet = SettleDealSideBet(flushBetMoney, FlushPay(flush));
  deal.straightFlushBet = SettleDealSideBet(straightFlushBetMoney, StraightFlushPay(deal.straightFlush.size()));
  client_.OnResponse(std::move(deal));
}

void HighCardFlushServer::RequestRaise(int raiseCount) {
  // The range is tested before DecideWithBet, so a refused count returns with no stake taken and
  // the decision still open.
  if (raiseCount < 1 || raiseCount > highestRaise_) return;
  if (!DecideWithBet(raiseCount)) return;
  HighCardFlushResultResponse result;
  result.userHand = userHand_;
  result.dealerHand = HandOf(dealerCards_);
  result.compareResult = HighCardFlushHandRanker::CompareHand(result.userHand, result.dealerHand);
  result.isDealerQualified = IsDealerQualified(result.dealerHand);
  SettleMain(result, raiseCount);
  client_.OnResponse(std::move(result));
}

void HighCardFlushServer::RequestFold() {
  if (!Decide()) return;
  client_.OnResponse(HighCardFlushFoldResponse{.dealerHand = HandOf(dealerCards_)});
}

}  // namespace baize
