#include "games/house_poker/caribbean_stud/poker_stud_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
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

bool HoldsRank(std::span<const int> ids, int rankIndex) {
  return std::any_of(ids.begin(), ids.end(), [rankIndex](int id) { return id / 4 == rankIndex; });
}

bool PairOrBetter(cards::HandStrength strength) {
  return strength >= cards::LowestStrengthOf(CardHandRank::ONE_PAIR_RANK);
}

}  // namespace

PokerStudServer::PokerStudServer(engine::World& world, PokerStudListener& client)
    : ClosedRowsServer(world, GameType::CARIBEAN_POKER, client) {}

PayTable PokerStudServer::RaisePayTable() { return kRaisePays; }

bool PokerStudServer::IsNotQualified(std::span<const int> five) {
  if (PairOrBetter(cards::StrengthOf(five))) return false;
  return !std::all_of(kQualifyingHighCards.begin(), kQualifyingHighCards.end(),
                      [five](int rank) { return HoldsRank(five, rank); });
}

int PokerStudServer::GetWinMoneyFactorOfFlop(cards::HandStrength strength) {
  return PayOf(kRaisePays, cards::StrengthCategory(strength));
}

void PokerStudServer::RequestDealCard(const Money& anteMoney, const Money& sixCardMoney, const Money& powerPlayMoney) {
  if (!OpenDeal(PokerStudRound::Entry, PokerStudRound::Raise, anteMoney, {anteMoney, sixCardMoney, powerPlayMoney},
                kHandCards, false, true)) {
    return;
  }
  powerPlayMoney_ = powerPlayMoney;
  betMoneySixCard_ = sixCardMoney;
  // The dealer's up card joins the player's five for the six-card bonus.
  PokerStudDealResponse response{.userCards = userCards_,
                                 .dealerCards = dealerCards_,
                                 .userHand = CardHandRanker::CalculateHandRankFromListCardID(userCards_),
                                 .sixCard = SettleSixCard(WithDealerCards(1), false).result,
                                 .sixCardStake = sixCardMoney};
  OpenJackpot(JackpotClassOf(userCards_));
  client_.OnResponse(std::move(response));
}

void PokerStudServer::RequestBet() {
  if (!Decide(PokerStudRound::Raise)) return;
  TakeStake(anteMoney_ * 2);
  client_.OnResponse(Settle());
}

PokerStudResultResponse PokerStudServer::Settle() {
  const Money& a = anteMoney_;
  const cards::HandStrength user = cards::StrengthOf(userCards_);
  const cards::HandStrength dealer = cards::StrengthOf(dealerCards_);
  PokerStudResultResponse result;
  result.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(dealerCards_);
  result.userHand = CardHandRanker::CalculateHandRankFromListCardID(userCards_);
  result.isDealerQualified = !IsNotQualified(dealerCards_);
  result.raiseCount = 2;
  result.powerPlayStake = powerPlayMoney_;
  result.anteMoney = a;
  result.betMoney = a * 2;
  if (!result.isDealerQualified) {
    result.compareResult = CardHandCompareResult::Win;
    result.anteWin = a;
    result.mainBooked = PayEach({a * 4});
    result.powerPlayWinMoney = SettlePowerPlay(CardHandCompareResult::Lose, false);
    return result;
  }
  result.compareResult = cards::CompareStrengths(user, dealer);
  switch (result.compareResult) {
    case CardHandCompareResult::Win: {
      const int factor = GetWinMoneyFactorOfFlop(user);
      result.anteWin = a;
      result.betWin = a * 2 * Money(factor);
      result.mainBooked = PayEach({a * 2, a * 2 * Money(factor + 1)});
      break;
    }
    case CardHandCompareResult::Draw: result.mainBooked = PayEach({a * 3}); break;
    case CardHandCompareResult::Lose: break;
  }
  result.powerPlayWinMoney = SettlePowerPlay(result.compareResult, PairOrBetter(dealer));
  return result;
}

// Against a dealer's pair or better a win pays and a draw returns the stake; anything else loses.
Money PokerStudServer::SettlePowerPlay(CardHandCompareResult result, bool dealerPair) {
  const Money& p = powerPlayMoney_;
  if (p <= 0) return 0;
  if (dealerPair && result == CardHandCompareResult::Win) {
    return p + SettleSideBet(p, kPowerPlayMultiple);
  }
  if (dealerPair && result == CardHandCompareResult::Draw) {
    PayOut(p);
    return 0;
  }
  SettleSideBet(p, 0);
  return -p;
}

void PokerStudServer::RequestFold() {
  if (!Decide(PokerStudRound::Raise)) return;
  client_.OnResponse(
      PokerStudFoldResponse{.dealerHand = CardHandRanker::CalculateHandRankFromListCardID(dealerCards_)});
}

}  // namespace baize
