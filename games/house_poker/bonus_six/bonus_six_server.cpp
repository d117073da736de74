#include "games/house_poker/bonus_six/bonus_six_server.h"

#include <utility>

#include "cards/card_hand_ranker.h"

namespace baize {

BonusSixServer::BonusSixServer(engine::World& world, BonusSixListener& client)
    : StreetBonusServer(world, GameType::BONUS_SIX, client) {}

void BonusSixServer::RequestStartGame(const Money& ante, bool insured) {
  if (!Awaits(BonusSixRound::Entry) || ante <= 0) return;
  SetRound(BonusSixRound::FirstBet);
  StartStreets(ante);
  insured_ = insured;
  TakeStake(ante);
  if (insured) TakeStake(Insurance(ante));
  cards_ = DealInOrder(kCards);
  client_.OnResponse(StreetDeal{.cards = {cards_.begin(), cards_.begin() + kFirstShown}});
}

void BonusSixServer::RequestBet() {
  if (!AtRebet()) return;
  const int index = kFirstShown + BetStreet(1);
  const int card = cards_[static_cast<size_t>(index)];
  const bool first = GetCurrentRound() == BonusSixRound::FirstBet;
  if (first || insured_) {
    StreetCard street{.index = index, .card = card, .count = Streets()};
    // An insured hand's second re-bet ranks the five for the sixth card's decision.
    if (!first) street.five = CardHandRanker::CalculateHandRankFromListCardID(FirstFive());
    SetRound(first ? BonusSixRound::SecondBet : BonusSixRound::SixthCard);
    client_.OnResponse(std::move(street));
    return;
  }
  // Nothing is left to decide: the hand is settled here, so leaving during its show loses nothing.
  Settle(FirstFive(), card);
}

void BonusSixServer::RequestBuy6Card() {
  if (!Awaits(BonusSixRound::SixthCard)) return;
  TakeStake(anteMoney_);
  Settle(cards_, cards_.back());
}

void BonusSixServer::RequestEndGame() {
  if (Awaits(BonusSixRound::SixthCard)) Settle(FirstFive(), kEmptyCardSlot);
}

void BonusSixServer::RequestFold() {
  if (!AtRebet()) return;
  SetRound(BonusSixRound::Entry);
  client_.OnResponse(StreetFold{.firstHidden = kFirstShown + Streets()});
}

// The ante and both re-bets come back with the win; the insurance and the sixth card's price do not.
// The jackpot looks at the first five only, whatever the sixth card made.
void BonusSixServer::Settle(std::span<const int> played, int shown) {
  SetRound(BonusSixRound::Entry);
  // Paid by the strength, the path the exhaustive counts hold; the ranked hand is for its name.
  StreetResult settled = SettleHand(played, kFactors.OfCards(played), anteMoney_ * kPaidAntes);
  settled.card = shown;
  OpenJackpot(JackpotClassOf(FirstFive()));
  client_.OnResponse(std::move(settled));
}

}  // namespace baize
