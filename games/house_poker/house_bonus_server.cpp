/*
 * Holds the money and deal steps that poker servers share: StartHand resets the hand and records
 * its ante, DealRows splits the drawn cards, and TakeEach and SettleSideBet write stakes and
 * payouts.
 */
#include "games/house_poker/house_bonus_server.h"

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

void HouseBonusServer::RequestGetMoneyAfterWatchAds() {
  // Set before FreeChipsAmount is read, so the grant and the kept ante rest on one last bet.
  if (freeChips_.lastBetStandsAsAnte && anteMoney_ < 1) anteMoney_ = UserController::GetInstance().LastBet(0);
  GrantFreeChips(FreeChipsAmount());
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

Money HouseBonusServer::AntesAndAdsMoney(int antes, int ads) const {
  const Money ante = anteMoney_ >= 1 ? anteMoney_ : UserController::GetInstance().LastBet(0);
  return ante * antes + GameSetting::DEFAULT_ADS_MONEY * ads;
}

void HouseBonusServer::StartHand(const Money& ante) {
  ResetStartGame();
  GenerateCard(1);
  CloseJackpot();
  anteMoney_ = ante;
}

void HouseBonusServer::DealRows(int n, std::vector<int>& user, std::vector<int>& dealer, bool inTurn) {
  const std::vector<int> cards = DealInOrder(2 * n);
  user.clear();
  dealer.clear();
  for (int i = 0; i < 2 * n; ++i) {
    // With n = 2, cards c0 to c3 give the player c0 and c2 in turn, or c0 and c1 by rows.
    const bool toUser = inTurn ? i % 2 == 0 : i < n;
    (toUser ? user : dealer).push_back(cards[static_cast<size_t>(i)]);
  }
}

void HouseBonusServer::TakeEach(std::initializer_list<Money> stakes) {
  for (const Money& stake : stakes) {
    if (stake > 0) TakeStake(stake);
  }
}

Money HouseBonusServer::SettleSideBet(const Money& stake, int multiple) {
  if (stake <= 0) return 0;
  if (multiple < 1) {
    currentLoseMoney_ += stake;
    return 0;
  }
  // A stake of 10 at multiple 3 pays out 40 and returns 30; currentWinMoney_ grows by the full 40.
  const Money win = stake * Money(multiple);
  PayOut(stake + win);
  currentWinMoney_ += stake + win;
  return win;
}

}  // namespace baize
