/*
 * Deals cards from a deck the server owns, moves chips in and out of the bankroll, and works out
 * which better hands one more card could make. Draws go through GetCardFromList, which refills a
 * deck that has run out before it takes a card. The analysis is a coroutine spread over frames,
 * and it leaves its outcome in members that ResetStartGame empties.
 */
#include "tablekit/base_game_server.h"

#include "cards/card_hand.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_search.h"
#include "cards/card_utils.h"
#include "cards/hand_strength.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tablekit/jackpot_panel.h"

namespace baize {

namespace {

constexpr int kHighestTestCard = 49;

}  // namespace

int BaseGameServer::GetCardFromList(int deckCount) {
  // An id is the suit plus four times the rank index: suit 1 with rank index 2 gives 1 + 2 * 4 =
  // 9.
  if (isTest_ && testCard_ >= 0 && testCard_ <= kHighestTestCard) return testCardSuit_ + testCard_ * 4;
  if (listCard_.empty()) GenerateCard(deckCount);
  return CardUtils::GetCardFromList(listCard_, world_.GetRandom());
}

void BaseGameServer::GenerateCard(int deckCount) { listCard_ = CardUtils::GenerateRandomDeck(deckCount); }

void BaseGameServer::SetTestCard(bool isTest, int testCard, int testCardSuit) {
  isTest_ = isTest;
  testCard_ = testCard;
  testCardSuit_ = testCardSuit;
}

// The lists are taken by value because the coroutine outlives the caller's statement; references
// could dangle after the first wait.
engine::Routine BaseGameServer::GetHaveHigherRankThanStraight(std::vector<int> listCardID,
                                                              std::vector<int> listCardLeft,
                                                              std::function<void(const HigherHands&)> callback) {
  // More than seven cards have no value on the scale.
  constexpr size_t kMostCards = 7;
  currentHand_ = listCardID.size() > kMostCards ? 0 : cards::StrengthScaleValue(cards::StrengthOf(listCardID));
  co_await engine::NextFrame();

  HigherHands result;
  CardHandRanker::SortHandRank(listCardID, true);
  co_await engine::NextFrame();

  if (auto flushes = CardUtils::GetListHigherFlush(listCardID, listCardLeft)) {
    for (auto& flush : *flushes) result.push_back(std::move(flush));
  }
  co_await engine::NextFrame();

  if (auto fullHouse = CardUtils::GetListHigherFullHouse(listCardID, listCardLeft)) {
    std::vector<int> cards;
    for (const auto& [rank, ofRank] : *fullHouse) cards.insert(cards.end(), ofRank.begin(), ofRank.end());
    result.emplace_back(PokerHandType::FullHouse, std::move(cards));
  }
  co_await engine::NextFrame();

  result.emplace_back(PokerHandType::FourOfKind, CardUtils::GetListHigherFourOfKind(listCardID, listCardLeft));
  // The old list stays readable until this step, while currentHand_ already changed on the first
  // one. The callback gets a reference to the member, so it must copy what it wants to keep past
  // the next analysis or reset.
  listCurrentHigherHand_ = std::move(result);
  if (callback) callback(listCurrentHigherHand_);
}

void BaseGameServer::ResetStartGame() {
  listCurrentHigherHand_.clear();
  currentHand_.reset();
  currentLoseMoney_ = 0;
  currentWinMoney_ = 0;
}

void BaseGameServer::TakeStake(const Money& stake) { Utility::MoveChips(ChipFlow::Stake, stake); }

void BaseGameServer::PayOut(const Money& amount) { Utility::MoveChips(ChipFlow::Payout, amount); }

void BaseGameServer::PayPrize(const Money& amount) { Utility::MoveChips(ChipFlow::Prize, amount); }

Money BaseGameServer::PayEach(std::initializer_list<Money> amounts) {
  const Money before = UserController::GetInstance().BankRoll();
  for (const Money& amount : amounts) {
    // Amounts of 100, 0 and 50 make two writes, 100 and then 50.
    if (amount > 0) PayOut(amount);
  }
  return UserController::GetInstance().BankRoll() - before;
}

void BaseGameServer::GrantFreeChips(const Money& amount) {
  Utility::MoveChips(ChipFlow::Gift, amount);
  UserController& user = UserController::GetInstance();
  user.ChipFromFreeBankroll(user.ChipFromFreeBankroll() + amount);
}

std::vector<int> BaseGameServer::DealInOrder(int n) {
  std::vector<int> cards;
  cards.reserve(static_cast<size_t>(n));
  // A deck that runs out midway is refilled with one deck and dealing goes on: with 2 cards left
  // and n = 5, the last three come from the new deck and may repeat a card already dealt.
  for (int i = 0; i < n; ++i) cards.push_back(GetCardFromList(1));
  return cards;
}

PokerJackpotType BaseGameServer::JackpotClassOf(std::span<const int> five) {
  // A class needs no kickers: the value, worked out from the cards alone, reads no table that a
  // round between two jackpot hands has pushed out of the cache.
  CardHand scored;
  scored.handRank = CardHandRanker::BestValue(five);
  return HandTypeToPokerJackpotType(CardHandRanker::FindHandTypeFromHand(scored));
}

}  // namespace baize
