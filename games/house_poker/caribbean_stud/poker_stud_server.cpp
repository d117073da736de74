/*
 * Deals a Caribbean Stud hand, then settles it on one decision, raise or fold. The six-card bonus
 * is settled with the deal, while the power play stake waits in powerPlayMoney_ until Settle. Each
 * request first passes a gate that can refuse it, and a refused one returns without an answer.
 * Answers go to client_ last, once the booking is done.
 */
#include "games/house_poker/caribbean_stud/poker_stud_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "shell/game_setting.h"

namespace baize {

namespace {

constexpr int kHandCards = 5;

// Category to the raise's pay; a pair and a high card share the lowest row.
constexpr std::array<std::pair<int, int>, 10> kRaisePays = {{{CardHandRank::ROYAL_FLUSH_RANK, 100},
                                                             {CardHandRank::STRAIGHT_FLUSH_RANK, 50},
                                                             {CardHandRank::FOUR_OF_KIND_RANK, 20},
                                                             {CardHandRank::FULL_HOUSE_RANK, 7},
                                                             {CardHandRank::FLUSH_RANK, 5},
                                                             {CardHandRank::STRAIGHT_RANK, 4},
                                                             {CardHandRank::THREE_OF_KIND_RANK, 3},
                                                             {CardHandRank::TWO_PAIR_RANK, 2},
                                                             {CardHandRank::ONE_PAIR_RANK, 1},
                                                             {CardHandRank::HIGH_CARD_RANK, 1}}};

// Strengths order by category first, so one comparison with the weakest pair covers the better
// hands too.
bool PairOrBetter(cards::HandStrength strength) {
  return strength >= cards::LowestStrengthOf(CardHandRank::ONE_PAIR_RANK);
}

}  // namespace

PokerStudServer::PokerStudServer(engine::World& world, PokerStudListener& client)
    : ClosedRowsServer(world, GameType::CARIBEAN_POKER, client) {}

PayTable PokerStudServer::RaisePayTable() { return kRaisePays; }

// The pair test comes first, so ace and king matter only in a lesser hand: A-K-9-5-2 qualifies,
// A-Q-J-9-3 does not, its count of kings being 0.
bool PokerStudServer::IsNotQualified(std::span<const int> five) {
  if (PairOrBetter(cards::StrengthOf(five))) return false;
  return !std::all_of(kQualifyingHighCards.begin(), kQualifyingHighCards.end(),
                      [five](int rank) { return CardUtils::CountRank(five, rank) > 0; });
}

void PokerStudServer::RequestDealCard(const Money& anteMoney, const Money& sixCardMoney, const Money& powerPlayMoney) {
  // A refused deal leaves before the stakes below are overwritten, so a waiting hand keeps its
  // own.
  if (!OpenDeal(anteMoney, {anteMoney, sixCardMoney, powerPlayMoney}, kHandCards, false, true)) return;
  powerPlayMoney_ = powerPlayMoney;
  betMoneySixCard_ = sixCardMoney;
  auto response = DealtRows<PokerStudDealResponse>(CardHandRanker::CalculateHandRankFromListCardID(userCards_));
  // The dealer's up card joins the player's five for the six-card bonus.
  response.sixCard = SettleSixCard(WithDealerCards(1), false).result;
  response.sixCardStake = sixCardMoney;
  // Must precede the answer, because the table books the jackpot as PlayDeal starts.
  OpenJackpot(JackpotClassOf(userCards_));
  client_.OnResponse(std::move(response));
}

void PokerStudServer::RequestBet() {
  if (!DecideWithBet(2)) return;
  client_.OnResponse(Settle());
}

PokerStudResultResponse PokerStudServer::Settle() {
  const cards::HandStrength user = cards::StrengthOf(userCards_);
  const cards::HandStrength dealer = cards::StrengthOf(dealerCards_);
  PokerStudResultResponse result;
  result.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(dealerCards_);
  result.userHand = CardHandRanker::CalculateHandRankFromListCardID(userCards_);
  result.isDealerQualified = !IsNotQualified(dealerCards_);
  // An unqualified dealer counts as beaten without a comparison, even when holding the better high
  // card.
  result.compareResult = result.isDealerQualified ? cards::CompareStrengths(user, dealer) : CardHandCompareResult::Win;
  // With an ante of 10, a flush (factor 5) beating a qualified dealer credits 20 for the ante and
  // 20 x 6 = 120 for the raise.
  SettleMain(result, 2, {.betFactor = PayOf(kRaisePays, cards::StrengthCategory(user))});
  result.powerPlayStake = powerPlayMoney_;
  // A dealer who does not qualify holds no pair: the power play is lost.
  result.powerPlayWinMoney = SettlePowerPlay(result.compareResult, PairOrBetter(dealer));
  return result;
}

// Against a dealer's pair or better a win pays and a draw returns the stake; anything else loses.
Money PokerStudServer::SettlePowerPlay(CardHandCompareResult result, bool dealerPair) {
  const Money& p = powerPlayMoney_;
  // The same value as a push; powerPlayStake in the answer tells the two apart.
  if (p <= 0) return 0;
  if (dealerPair && result == CardHandCompareResult::Win) {
    // The stake is added to the win: 10 staked gives 10 + 60 = 70.
    return p + SettleSideBet(p, kPowerPlayMultiple);
  }
  if (dealerPair && result == CardHandCompareResult::Draw) {
    PayOut(p);
    return 0;
  }
  // The stake already left the bankroll at the deal, so the negative return only marks the loss
  // for the table.
  SettleSideBet(p, 0);
  return -p;
}

void PokerStudServer::RequestFold() {
  if (!Decide()) return;
  client_.OnResponse(
      PokerStudFoldResponse{.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(dealerCards_)});
}

}  // namespace baize
