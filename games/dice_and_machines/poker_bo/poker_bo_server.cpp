/*
 * Draws five cards from the shoe, ranks them once, and settles all stakes against that one hand
 * value through SpotFactor. The shared Settle step calls back for each spot's factor, so the pay
 * rules stay in static functions that need no server state. The jackpot is closed before the draw
 * and opened again from the same five cards, and the listener is answered last.
 */
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"

#include <algorithm>
#include <array>

#include "cards/card_hand_ranker.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;

int SuitFactor(int count) {
  return count >= 0 && count <= PokerBoServer::kDealtCards ? PokerBoServer::kSuitPays[static_cast<size_t>(count)] : 0;
}

int CountSuit(std::span<const int> cards, int suit) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [suit](int id) { return id % kSuits == suit; }));
}

// Rank is id / 4 % 13, so ids 5 and 57 both give rank 1; an empty hand is not of one rank.
bool SameRank(std::span<const int> cards) {
  return !cards.empty() && std::all_of(cards.begin(), cards.end(),
                                       [&](int id) { return id / kSuits % kRanks == cards.front() / kSuits % kRanks; });
}

// Five of one rank is tested first because its key, -1, is outside the ranker's classes.
int StraightUpFactor(std::span<const int> five, int handValue) {
  const int rank = SameRank(five) ? PokerBoServer::kFiveOfOneRank : CardHandRank::Category(handValue);
  for (const PokerBoServer::StraightUpPay& row : PokerBoServer::kStraightUpPays) {
    if (row.rank == rank) return row.pays;
  }
  return 0;
}

}  // namespace

int PokerBoServer::SpotFactor(PokerBoBetSlot slot, std::span<const int> five, int handValue) {
  if (IsSuitSpot(slot)) return SuitFactor(CountSuit(five, SpotIndex(slot)));
  if (slot == PokerBoBetSlot::StraightUp) {
    return handValue > CardHandRank::STRAIGHT_RANK ? StraightUpFactor(five, handValue) : 0;
  }
  for (const ClassPay& row : kClassPays) {
    if (row.slot == slot) return CardHandRank::Category(handValue) == row.rank ? row.pays : 0;
  }
  return 0;
}

void PokerBoServer::RequestStartGame(std::span<const PokerBoStake> stakes) {
  GenerateCard(kShoeDecks);
  CloseJackpot();
  std::vector<int> five;
  five.reserve(kDealtCards);
  for (int i = 0; i < kDealtCards; ++i) five.push_back(GetCardFromList(kShoeDecks));

  PokerBoDealResponse response;
  response.hand = CardHandRanker::CalculateHandRankFromListCardID(five);
  const int value = response.hand.handRank;
  Settle(
      response, stakes, [&](PokerBoBetSlot slot) { return SpotFactor(slot, five, value); },
      BoardPayWrites::WinThenStake);
  response.jackpot = JackpotClassOf(five);
  OpenJackpot(response.jackpot);
  // The cards are moved out only now, since the settlement callback and the jackpot class both
  // read them.
  response.cards = std::move(five);
  listener_.OnResponse(std::move(response));
}

Money PokerBoServer::FreeChipsAmount() {
  // A remembered bet below 1 fixes nothing, so the next call reads the last bet again.
  if (currentBetMoney_ < 1) currentBetMoney_ = UserController::GetInstance().LastBet();
  return currentBetMoney_ * Money(2) + GameSetting::DEFAULT_ADS_MONEY;
}

}  // namespace baize
