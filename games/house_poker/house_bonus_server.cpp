#include "games/house_poker/house_bonus_server.h"

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

void HouseBonusServer::RequestGetMoneyAfterWatchAds() {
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

}  // namespace baize
