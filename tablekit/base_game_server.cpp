#include "tablekit/base_game_server.h"

#include "engine/world.h"
#include "shell/user_controller.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

namespace {

constexpr int kCardsPerDeck = 52;
constexpr int kHighestTestCard = 49;

}  // namespace

int BaseGameServer::GetCardFromList(int deckCount) {
  if (isTest_ && testCard_ >= 0 && testCard_ <= kHighestTestCard) return testCardSuit_ + testCard_ * 4;
  if (listCard_.empty()) GenerateCard(deckCount);
  const int index = world_.GetRandom().Range(0, static_cast<int>(listCard_.size()));
  const int card = listCard_[index];
  listCard_.erase(listCard_.begin() + index);
  return card;
}

void BaseGameServer::GenerateCard(int deckCount) {
  listCard_.assign(static_cast<size_t>(deckCount) * kCardsPerDeck, 0);
  for (size_t i = 0; i < listCard_.size(); ++i) listCard_[i] = static_cast<int>(i % kCardsPerDeck);
}

void BaseGameServer::SetTestCard(bool isTest, int testCard, int testCardSuit) {
  isTest_ = isTest;
  testCard_ = testCard;
  testCardSuit_ = testCardSuit;
}

engine::Routine BaseGameServer::GetHaveHigherRankThanStraight(std::vector<int> listCardID,
                                                              std::vector<int> listCardLeft,
                                                              std::function<void(const HigherHands&)> callback) {
  const HandEvaluator* hands = TableKitHooks::Get().hands;
  if (hands == nullptr) {
    world_.GetLog().Warning("no card rankers: no higher hand can be found");
    listCurrentHigherHand_.clear();
    if (callback) callback(listCurrentHigherHand_);
    co_return;
  }
  currentHand_ = hands->CalculateHandRankFromListCardID(listCardID);
  co_await engine::NextFrame();

  HigherHands result;
  hands->SortHandRank(listCardID);
  co_await engine::NextFrame();

  if (hands->CanHaveHigherFlush(listCardID)) {
    for (auto& flush : hands->GetListHigherFlush(listCardID, listCardLeft)) result.push_back(std::move(flush));
  }
  co_await engine::NextFrame();

  if (auto fullHouse = hands->GetListHigherFullHouse(listCardID, listCardLeft); !fullHouse.empty()) {
    std::vector<int> cards;
    for (const auto& [rank, ofRank] : fullHouse) cards.insert(cards.end(), ofRank.begin(), ofRank.end());
    result.emplace_back(PokerHandType::FullHouse, std::move(cards));
  }
  co_await engine::NextFrame();

  result.emplace_back(PokerHandType::FourOfKind, hands->GetListHigherFourOfKind(listCardID, listCardLeft));
  listCurrentHigherHand_ = std::move(result);
  if (callback) callback(listCurrentHigherHand_);
}

void BaseGameServer::ResetStartGame() {
  listCurrentHigherHand_.clear();
  currentHand_.reset();
  currentLoseMoney_ = 0;
  currentWinMoney_ = 0;
}

void BaseGameServer::TakeStake(const Money& stake) {
  UserController& user = UserController::GetInstance();
  user.BankRoll(user.BankRoll() - stake);
}

void BaseGameServer::PayOut(const Money& amount) {
  UserController& user = UserController::GetInstance();
  user.BankRoll(user.BankRoll() + amount);
}

}  // namespace baize
