/*
 * Deals the start cards, draws the whole race and settles the bets, one round at a time. Starting
 * a round fills countCardSuitStartGame_ and currentWinningSuit_, and the bet later reads both to
 * price and pay, so neither may change between the two requests. The race has to be drawn after
 * the start cards, because it uses what they leave in the deck. RequestBet and RequestResult test
 * the round first, and each moves it on before it answers.
 */
#include "games/dice_and_machines/horse_race/horse_race_server.h"

#include <algorithm>
#include <utility>

#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

// Odds N to 1 by a suit's start cards, 0 to 4.
constexpr std::array kOddsByCount = {1, 2, 3, 5, 7};
constexpr int kSuits = 4;
// The odds map is built in this order, and a deal is tested for too many of a suit in another:
// neither changes a figure, both are kept as the game has always read them.
constexpr std::array kOddsOrder = {CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts, CardSuit::Spades};

// Ids run through the four suits within each rank, so the remainder is the suit: id 4 gives 0 and
// id 7 gives 3.
int SuitIndex(int card) { return card % kSuits; }

}  // namespace

int HorseRaceServer::GetPayoutOfCount(int count) {
  // A count outside the table gets 1, the same odds as a suit with no start cards.
  if (count < 0 || count >= static_cast<int>(kOddsByCount.size())) return 1;
  return kOddsByCount[static_cast<size_t>(count)];
}

int HorseRaceServer::GetPayoutOfSuit(CardSuit suit) const {
  return GetPayoutOfCount(countCardSuitStartGame_[static_cast<size_t>(suit)]);
}

std::vector<int> HorseRaceServer::RaceDeck() {
  std::vector<int> deck;
  deck.reserve(static_cast<size_t>(kCardsPerDeck - kSuits));
  for (int id = kSuits; id < kCardsPerDeck; ++id) deck.push_back(id);
  return deck;
}

Money HorseRaceServer::FreeChipsAmount() {
  return GameSetting::DEFAULT_ADS_MONEY + UserController::GetInstance().LastBet() * 3;
}

void HorseRaceServer::ResetData() {
  ReplaceDeck(RaceDeck());
  countCardSuitStartGame_ = {};
  currentWinningSuit_ = CardSuit::Clubs;
}

void HorseRaceServer::DealStartCards(std::vector<int>& startCards) {
  do {
    // Reset inside the loop, so a rejected deal leaves neither its counts nor a short deck behind.
    // Counts of 5, 1, 1, 0 deal again; 4, 2, 1, 0 stand.
    ResetData();
    startCards = DealInOrder(kStartCards);
    for (const int card : startCards) ++countCardSuitStartGame_[static_cast<size_t>(SuitIndex(card))];
  } while (std::ranges::any_of(countCardSuitStartGame_, [](int n) { return n > kMostStartCardsOfASuit; }));
}

std::vector<int> HorseRaceServer::DrawRace() {
  // Each suit has at least 12 - 4 = 8 cards left, so some horse always finishes, within 29 cards.
  std::array<int, kSuits> squares{};
  std::vector<int> race;
  // At worst all four suits stand at seven and the next card decides: 4 x 7 + 1 = 29.
  race.reserve(static_cast<size_t>(kSuits * (kSquaresToWin - 1) + 1));
  for (;;) {
    const int card = GetCardFromList(1);
    race.push_back(card);
    if (++squares[static_cast<size_t>(SuitIndex(card))] == kSquaresToWin) {
      currentWinningSuit_ = static_cast<CardSuit>(SuitIndex(card));
      return race;
    }
  }
}

void HorseRaceServer::RequestStartGame() {
  HorseRaceStartResponse response;
  DealStartCards(response.listCardBet);
  response.listCardRace = DrawRace();
  for (const CardSuit suit : kOddsOrder) response.payoutRate[static_cast<size_t>(suit)] = GetPayoutOfSuit(suit);
  SetRound(Round::Betting);
  listener_.OnResponse(std::move(response));
}

void HorseRaceServer::RequestBet(const HorseRaceBets& bets) {
  if (!Awaits(Round::Betting) || bets.empty()) return;
  Money total;
  for (const HorseRaceBet& bet : bets) {
    if (bet.bet < 1) return;
    total += bet.bet;
  }
  if (total > UserController::GetInstance().BankRoll()) return;
  // The round moves on before any money does, so a second RequestBet is turned away and one race
  // is not settled twice.
  SetRound(Round::Result);
  std::vector<BoardStakeOf<CardSuit>> stakes;
  for (const HorseRaceBet& bet : bets) stakes.push_back({bet.suit, bet.bet});
  result_ = {};
  result_.winCardSuit = currentWinningSuit_;
  // Losing suits get odds of 0. If the winning suit had two start cards its odds are 3, so a bet
  // of 100 on it brings back 100 + 300 = 400.
  Settle(
      result_, stakes, [this](CardSuit suit) { return suit == currentWinningSuit_ ? GetPayoutOfSuit(suit) : 0; },
      BoardPayWrites::StakeWithWin);
  listener_.OnResponse(HorseRaceBetResponse{.credited = result_.credited});
}

void HorseRaceServer::RequestResult() {
  if (!Awaits(Round::Result)) return;
  SetRound(Round::Entry);
  listener_.OnResponse(result_);
}

}  // namespace baize
