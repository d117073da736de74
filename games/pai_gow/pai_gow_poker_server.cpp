/*
 * Deals the seven-card hands, settles both bets and moves the money, answering its listener with
 * one response per request. A hand passes through two rounds: RequestStartGame is accepted in
 * Entry and leads to Setting, and RequestEndGame leads back to Entry. Both house ways are
 * calculated at the deal, and the dealer's is kept until the end. Requests that do not fit the
 * round or the cards are dropped without an answer.
 */
#include "games/pai_gow/pai_gow_poker_server.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/pai_gow/joker_play.h"
#include "games/pai_gow/pai_gow_split.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"

namespace baize {

namespace {

constexpr int kTwoCardRow = 2;

// Turns a result into a number so that the two hands can be added up in AnteReturn.
int Score(CardHandCompareResult result) {
  switch (result) {
    case CardHandCompareResult::Win: return 1;
    case CardHandCompareResult::Lose: return -1;
    default: return 0;
  }
}

}  // namespace

void PaiGowPokerServer::RequestStartGame(const Money& ante, const Money& fortune, PaiGowAiType way) {
  if (!Awaits(PaiGowRound::Entry) || ante <= 0) return;
  anteMoney_ = ante;
  // A fortune of zero or less adds nothing to what is taken.
  const Money stakes = ante + (fortune > 0 ? fortune : Money());
  TakeStake(stakes);

  std::vector<int> deck(kDeckSize);
  std::iota(deck.begin(), deck.end(), 0);
  ReplaceDeck(std::move(deck));
  userCards_.clear();
  dealerCards_.clear();
  for (int i = 0; i < kHandSize; ++i) {
    userCards_.push_back(GetCardFromList(1));
    dealerCards_.push_back(GetCardFromList(1));
  }

  // The first two dealt cards form the two-card row and the other five the five-card row, as views
  // into the stored hand, not copies.
  const auto rows = [](const std::vector<int>& seven) {
    return std::pair{std::span(seven).first(kTwoCardRow), std::span(seven).subspan(kTwoCardRow)};
  };
  const auto [dealerTwo, dealerFive] = rows(dealerCards_);
  dealerAi_.Init(way, dealerTwo, dealerFive);
  dealerAi_.CalculateMove();
  const auto [userTwo, userFive] = rows(userCards_);
  userAi_.Init(way, userTwo, userFive);
  userAi_.CalculateMove();

  PaiGowDealResponse response;
  response.userCards = userCards_;
  response.dealerCards = dealerCards_;
  response.ante = ante;
  response.fortuneStake = fortune;
  if (fortune > 0) {
    response.fortune = EvaluateFortune(userCards_);
    if (response.fortune.Wins()) {
      // The stake comes back with the win: 10 at a factor of 4 returns 50.
      response.fortuneWin = fortune + fortune * Money(response.fortune.payFactor);
      PayOut(response.fortuneWin);
    }
  }
  // The round changes before the listener is told, so a request made from inside the answer meets
  // the new round.
  SetRound(PaiGowRound::Setting);
  client_.OnResponse(std::move(response));
}

void PaiGowPokerServer::RecalculateMoveUser(std::span<const int> two, std::span<const int> five) {
  if (!Awaits(PaiGowRound::Setting)) return;
  userAi_.Init(userAi_.AiType(), two, five);
  userAi_.CalculateMove();
}

bool PaiGowPokerServer::HoldsPlayersCards(std::span<const int> five, std::span<const int> two) const {
  if (five.size() != kHandSize - kTwoCardRow || two.size() != kTwoCardRow) return false;
  std::vector<int> split(two.begin(), two.end());
  split.insert(split.end(), five.begin(), five.end());
  // The same seven ids in any order pass; a foreign or doubled card fails. The joker must come
  // under its own id, not the card it plays as.
  return std::is_permutation(split.begin(), split.end(), userCards_.begin(), userCards_.end());
}

void PaiGowPokerServer::RequestEndGame(std::span<const int> five, std::span<const int> two) {
  // The split is checked again here, whatever the table has already tested.
  if (!Awaits(PaiGowRound::Setting) || !HoldsPlayersCards(five, two) || !IsValidSplit(two, five)) return;
  const PaiGowRows dealer = dealerAi_.SetRows();
  const CardHandCompareResult low = CompareRows(two, dealer.two);
  const CardHandCompareResult high = CompareRows(five, dealer.five);
  const Money back = AnteReturn(anteMoney_, low, high);
  PaiGowEndResponse response{.user5 = RankRow(five),
                             .user2 = RankRow(two),
                             .dealer5 = RankRow(dealer.five),
                             .dealer2 = RankRow(dealer.two),
                             .dealerRows = dealer,
                             .winMoney = back > anteMoney_ ? back : (back > 0 ? Money() : -anteMoney_),
                             .resultLowHand = low,
                             .resultHighHand = high};
  // Paid before the listener hears of it, which is why the table holds credited money back.
  PayEach({back});
  SetRound(PaiGowRound::Entry);
  client_.OnResponse(std::move(response));
}

Money PaiGowPokerServer::FreeChipsAmount() const { return anteMoney_ * 2 + GameSetting::DEFAULT_ADS_MONEY; }

void PaiGowPokerServer::RequestGetMoneyAfterWatchAds() {
  GrantFreeChips(FreeChipsAmount());
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

CardHand PaiGowPokerServer::RankRow(std::span<const int> row) {
  // The joker is replaced by the card it plays as for this row before the ranking.
  return CardHandRanker::CalculateHandRankFromListCardID(TransformJoker(row));
}

CardHandCompareResult PaiGowPokerServer::CompareRows(std::span<const int> user, std::span<const int> dealer) {
  return cards::CompareStrengths(RowStrength(user), RowStrength(dealer));
}

// One win and one draw score 1 and win; a win and a loss, or two draws, score 0 and return the
// ante; a draw and a loss score -1 and lose it.
Money PaiGowPokerServer::AnteReturn(const Money& ante, CardHandCompareResult low, CardHandCompareResult high) {
  const int score = Score(low) + Score(high);
  if (score >= 1) return ante * (kWinPays + 1);
  return score == 0 ? ante : Money();
}

}  // namespace baize
