#include "games/house_poker/bonus_six/bonus_six_server.h"

#include <utility>

#include "cards/card_hand_ranker.h"
#include "cards/hand_strength.h"
#include "games/house_poker/fixed_hand_pay.h"
#include "shell/game_setting.h"

namespace baize {

namespace {

// The factor of each category above a pair, highest first.
constexpr auto kCategoryFactors = CategoryPays({1000, 100, 50, 20, 6, 4, 3, 2});
constexpr PairPay kPairs[] = {
    {CardHandRank::ONE_PAIR_RANK + BonusSixServer::kLowestPayingPair, BonusSixServer::kPairFactor}};

}  // namespace

BonusSixServer::BonusSixServer(engine::World& world, BonusSixListener& client)
    : HouseBonusServer(world, GameType::BONUS_SIX), client_(client) {}

PayTable BonusSixServer::FactorTable() { return kCategoryFactors; }

int BonusSixServer::Factor(int handValue) { return FixedHandPay(kCategoryFactors, kPairs, handValue, kLoses); }

int BonusSixServer::FactorOf(std::span<const int> cards) {
  return Factor(cards::StrengthScaleValue(cards::StrengthOf(cards)));
}

void BonusSixServer::RequestStartGame(const Money& ante, bool insured) {
  if (!Awaits(BonusSixRound::Entry) || ante <= 0) return;
  SetRound(BonusSixRound::FirstBet);
  StartHand(ante);
  insured_ = insured;
  bets_ = 0;
  TakeStake(ante);
  if (insured) TakeStake(Insurance(ante));
  cards_ = DealInOrder(kCards);
  client_.OnResponse(BonusSixDealResponse{.cards = {cards_.begin(), cards_.begin() + kFirstShown}, .insured = insured});
}

void BonusSixServer::RequestBet() {
  const BonusSixRound round = GetCurrentRound();
  if (round != BonusSixRound::FirstBet && round != BonusSixRound::SecondBet) return;
  TakeStake(anteMoney_);
  ++bets_;
  BonusSixBetResponse bet;
  bet.count = bets_;
  bet.index = kFirstShown + bets_ - 1;
  bet.card = cards_[static_cast<size_t>(bet.index)];
  if (round == BonusSixRound::FirstBet) {
    SetRound(BonusSixRound::SecondBet);
    client_.OnResponse(std::move(bet));
    return;
  }
  bet.five = CardHandRanker::CalculateHandRankFromListCardID(FirstFive());
  if (insured_) {
    SetRound(BonusSixRound::SixthCard);
  } else {
    // Nothing is left to decide: the hand is settled here, so leaving during its show loses nothing.
    bet.settled = true;
    bet.settlement = Settle(FirstFive());
  }
  client_.OnResponse(std::move(bet));
}

void BonusSixServer::RequestBuy6Card() {
  if (!Awaits(BonusSixRound::SixthCard)) return;
  TakeStake(anteMoney_);
  client_.OnResponse(BonusSixSixthResponse{.card = cards_.back(), .settlement = Settle(cards_)});
}

void BonusSixServer::RequestEndGame() {
  if (!Awaits(BonusSixRound::SixthCard)) return;
  client_.OnResponse(BonusSixEndResponse{.settlement = Settle(FirstFive())});
}

void BonusSixServer::RequestFold() {
  const BonusSixRound round = GetCurrentRound();
  if (round != BonusSixRound::FirstBet && round != BonusSixRound::SecondBet) return;
  SetRound(BonusSixRound::Entry);
  client_.OnResponse(BonusSixFoldResponse{.count = bets_});
}

// The ante and both re-bets come back with the win; the insurance and the sixth card's price do not.
// The jackpot looks at the first five only, whatever the sixth card made.
BonusSixSettlement BonusSixServer::Settle(std::span<const int> played) {
  SetRound(BonusSixRound::Entry);
  BonusSixSettlement settled;
  settled.insured = insured_;
  settled.hand = CardHandRanker::CalculateHandRankFromListCardID(played);
  // Paid by the strength, the path the exhaustive counts hold; the hand above is for its name.
  settled.factor = FactorOf(played);
  if (settled.factor >= 1) {
    const Money staked = anteMoney_ * kPaidAntes;
    settled.win = staked * Money(settled.factor);
    settled.booked = PayEach({settled.win + staked});
  }
  OpenJackpot(JackpotClassOf(FirstFive()));
  return settled;
}

}  // namespace baize
