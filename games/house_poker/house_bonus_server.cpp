#include "games/house_poker/house_bonus_server.h"

#include "cards/card_hand.h"
#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/jackpot_panel.h"

namespace baize {

void HouseBonusServer::RequestGetMoneyAfterWatchAds() {
  const Money amount = FreeChipsAmount();
  Utility::MoveChips(ChipFlow::Gift, amount);
  UserController& user = UserController::GetInstance();
  user.ChipFromFreeBankroll(user.ChipFromFreeBankroll() + amount);
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

void HouseBonusServer::StartHand(const Money& ante) {
  ResetStartGame();
  GenerateCard(1);
  CloseJackpot();
  anteMoney_ = ante;
}

std::vector<int> HouseBonusServer::DealInOrder(int n) {
  std::vector<int> cards;
  cards.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) cards.push_back(GetCardFromList(1));
  return cards;
}

Money HouseBonusServer::SettleSideBet(const Money& stake, int multiple) {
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

PokerJackpotType HouseBonusServer::JackpotClassOf(std::span<const int> five) {
  // A class needs no kickers: the value, worked out from the cards alone, reads no table that a
  // round between two jackpot hands has pushed out of the cache.
  CardHand scored;
  scored.handRank = CardHandRanker::BestValue(five);
  return HandTypeToPokerJackpotType(CardHandRanker::FindHandTypeFromHand(scored));
}

}  // namespace baize
