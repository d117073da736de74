#include "games/house_poker/house_poker_server.h"

#include <array>

#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/jackpot_panel.h"

namespace baize {

PokerJackpotType HousePokerServer::GetPokerJackpotType() const {
  if (!jackpotOpen_ || listCommunityCard_.size() < 3) return PokerJackpotType::None;
  const std::array<int, 5> ids = {userCard0_, userCard1_, listCommunityCard_[0], listCommunityCard_[1],
                                  listCommunityCard_[2]};
  CardHand hand{std::span<const int>(ids)};
  hand.handRank = CardHandRanker::BestValue(ids);
  return HandTypeToPokerJackpotType(CardHandRanker::FindHandTypeFromHand(hand));
}

Money HousePokerServer::FreeChipsAmount(JubileeDrawRound round, const Money& ante) {
  constexpr int kBetweenHands = 100;
  switch (round) {
    case JubileeDrawRound::Entry: return GameSetting::DEFAULT_ADS_MONEY + kBetweenHands;
    case JubileeDrawRound::Flop: return GameSetting::DEFAULT_ADS_MONEY + ante * 2;
    default: return GameSetting::DEFAULT_ADS_MONEY + ante;
  }
}

void HousePokerServer::RequestGetMoneyAfterWatchAds() {
  const Money amount = FreeChipsAmount(currentRound_, anteMoney_);
  Utility::MoveChips(ChipFlow::Gift, amount);
  UserController& user = UserController::GetInstance();
  user.ChipFromFreeBankroll(user.ChipFromFreeBankroll() + amount);
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

void HousePokerServer::DealHand(const Money& anteMoney) {
  ResetStartGame();
  GenerateCard(1);
  isBetTurnRound_ = false;
  isBetRiverRound_ = false;
  jackpotOpen_ = false;
  anteMoney_ = anteMoney;
  userCard0_ = GetCardFromList(1);
  userCard1_ = GetCardFromList(1);
  dealerCard0_ = GetCardFromList(1);
  dealerCard1_ = GetCardFromList(1);
  listCommunityCard_.clear();
  for (int i = 0; i < boardCards_; ++i) listCommunityCard_.push_back(GetCardFromList(1));
}

void HousePokerServer::Decide(bool bet) {
  switch (currentRound_) {
    case JubileeDrawRound::Turn:
      isBetTurnRound_ = bet;
      if (bet) TakeStake(anteMoney_);
      currentRound_ = JubileeDrawRound::River;
      OnTurnDecided(bet);
      return;
    case JubileeDrawRound::River:
      isBetRiverRound_ = bet;
      currentRound_ = JubileeDrawRound::Entry;
      if (bet) TakeStake(anteMoney_);
      ShowDown();
      return;
    default: return;
  }
}

HousePokerServer::HandCards HousePokerServer::WithBoard(int hole0, int hole1) const {
  HandCards cards;
  cards.ids[0] = hole0;
  cards.ids[1] = hole1;
  cards.count = 2;
  for (const int card : listCommunityCard_) {
    if (cards.count < cards.ids.size()) cards.ids[cards.count++] = card;
  }
  return cards;
}

void HousePokerServer::PayEach(std::initializer_list<Money> amounts) {
  for (const Money& amount : amounts) {
    if (amount > 0) PayOut(amount);
  }
}

Money HousePokerServer::SettleSideBet(const Money& stake, int multiple) {
  if (stake <= 0) return 0;
  if (multiple < 1) {
    currentLoseMoney_ += stake;
    return 0;
  }
  const Money win = stake * Money(multiple);
  PayOut(stake + win);
  currentWinMoney_ += stake + win;
  return win;
}

}  // namespace baize
