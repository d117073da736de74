/*
 * Draws cards until one fits, compares it with the up card and carries the stake from guess to
 * guess. The round state admits or drops each request, GetCardDeal serves the deal and the guesses
 * alike, and FactorOf prices both directions from one column. stake_ and faceUpCard_ link one
 * request to the next, so a guess reads the old up card before putting the new one in its place.
 */
#include "games/baccarat_war/hi_lo/hi_lo_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr int kAce = 1;
constexpr int kKing = 13;
constexpr int kLowestUp = 2;
constexpr int kHighestUp = 12;

// A right guess of higher, in hundredths, by the up card's point from two to queen; lower reads
// the same column from the other end.
constexpr std::array<int, kHighestUp - kLowestUp + 1> kHigherHundredths = {110, 115, 120, 130, 150, 170,
                                                                           210, 260, 350, 530, 1070};
constexpr int kOtherHundredths = 110;

Money FromHundredths(int hundredths) { return Money(hundredths) / Money(100); }

Money FactorOf(int cardPoint, bool high) {
  if (cardPoint < kLowestUp || cardPoint > kHighestUp) return FromHundredths(kOtherHundredths);
  // On a three, higher reads row 1 (1.15) and lower reads row 9 (5.3); on a queen, lower reads row
  // 0 (1.1).
  const int row = high ? cardPoint - kLowestUp : kHighestUp - cardPoint;
  return FromHundredths(kHigherHundredths[static_cast<size_t>(row)]);
}

}  // namespace

HiLoServer::HiLoServer(engine::World& world, HiLoListener& client)
    : HouseCardServerOf(world, client, {.decks = 1, .renewAtMost = ShoeRule::kWhenEmpty}, 1) {}

bool HiLoServer::CanPlayWithCard(int cardId) {
  const int point = GetPointOfCard(cardId);
  return point != kAce && point != kKing;
}

Money HiLoServer::GetPayOutHigh(int cardPoint) { return FactorOf(cardPoint, true); }

Money HiLoServer::GetPayOutLow(int cardPoint) { return FactorOf(cardPoint, false); }

std::vector<int> HiLoServer::GetCardDeal(int pointToBeAvoided, bool isDiscardAceKing) {
  std::vector<int> cards;
  // A full deck has cards that fit whatever is avoided, so the loop ends even when the deck is
  // renewed midway. The result holds at least one card, which lets callers use back().
  while (true) {
    const int card = Draw();
    cards.push_back(card);
    if (GetPointOfCard(card) != pointToBeAvoided && (!isDiscardAceKing || CanPlayWithCard(card))) return cards;
  }
}

void HiLoServer::RequestDeal(const Money& ante) {
  if (!Awaits(HiLoRound::None) || ante < 1) return;
  SetRound(HiLoRound::Guess);
  StartStakedRound(ante);
  stake_ = ante;
  HiLoDealResponse deal;
  // No card has point -1, so only aces and kings are passed here.
  deal.cards = GetCardDeal(-1, true);
  faceUpCard_ = deal.cards.back();
  deal.upCard = faceUpCard_;
  deal.stake = stake_;
  client_.OnResponse(std::move(deal));
}

void HiLoServer::RequestHiLo(bool isReqHigh) {
  if (!Awaits(HiLoRound::Guess) && !Awaits(HiLoRound::GuessOrCollect)) return;
  const int upPoint = GetPointOfCard(faceUpCard_);
  std::vector<int> dealCards = GetCardDeal(upPoint, false);
  const int deciding = dealCards.back();
  faceDownCard_ = deciding;
  std::vector<int> afterAceKing;
  if (!CanPlayWithCard(deciding)) {
    afterAceKing = GetCardDeal(upPoint, true);
    faceDownCard_ = afterAceKing.back();
  }
  faceUpCard_ = faceDownCard_;
  // The deciding card answers the guess, not its replacement: a king on a seven is higher even if
  // a three then replaces it. Equal points cannot reach this line, so false means strictly lower.
  const bool isHigh = GetPointOfCard(deciding) > upPoint;
  if (isHigh != isReqHigh) {
    // stake_ keeps the lost amount, because RefillStake reads it afterwards.
    SetRound(HiLoRound::None);
    client_.OnResponse(HiLoLoseResponse{
        .dealCards = std::move(dealCards), .faceDownCard = deciding, .isHigh = isHigh, .stake = stake_});
    return;
  }
  SetRound(HiLoRound::GuessOrCollect);
  const Money before = stake_;
  // The fraction stays in the stake and only winMoney is cut: 15 at 1.7 runs on as 25.5 and
  // reports a win of 10. At the ceiling the win shrinks, down to 0.
  stake_ = std::min(before * FactorOf(upPoint, isHigh), UserController::Ceiling());
  client_.OnResponse(HiLoWinResponse{.winMoney = (stake_ - before).Truncate(),
                                     .dealCards = std::move(dealCards),
                                     .dealCardsAfterAceKing = std::move(afterAceKing),
                                     .isHigh = isHigh,
                                     .upCard = faceUpCard_,
                                     .stake = stake_});
}

void HiLoServer::RequestCollect() {
  if (!Awaits(HiLoRound::GuessOrCollect)) return;
  // Read before Collect() sets the stake to zero.
  const Money amount = stake_.Truncate();
  client_.OnResponse(HiLoCollectResponse{.amount = amount, .booked = Collect()});
}

Money HiLoServer::CollectOnLeaving() { return Awaits(HiLoRound::GuessOrCollect) ? Collect() : Money(0); }

Money HiLoServer::Collect() {
  SetRound(HiLoRound::None);
  const Money amount = stake_.Truncate();
  stake_ = 0;
  return PayEach({amount});
}

// A refill counts the stake the player last had in play: the one lost, or before any round and
// after a collect the last bet, which then stays the stake.
Money HiLoServer::RefillStake() {
  if (stake_ < 1) stake_ = UserController::GetInstance().LastBet();
  return stake_.Truncate();
}

}  // namespace baize
