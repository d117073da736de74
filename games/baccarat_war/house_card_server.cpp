/*
 * Sets up a round's shoe and stakes, and works out the free chips an advertisement brings.
 * StartStakedRound goes through StartRound first, so betMoney_ is set before chips leave the
 * bankroll. That same field feeds RefillStake, which FreeChipsAmount multiplies.
 */
#include "games/baccarat_war/house_card_server.h"

#include <vector>

#include "cards/card.h"
#include "cards/card_utils.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

void HouseCardServer::StartRound(const Money& bet) {
  ResetStartGame();
  const auto left = static_cast<long long>(ListCard().size());
  // The count is never negative, so kEveryDeal, the largest int, passes at every deal.
  if (shoe_.renewAtMost != ShoeRule::kWhenEmpty && left <= shoe_.renewAtMost) {
    if (shoe_.addsToRest) {
      std::vector<int> shoe = ListCard();
      const std::vector<int> fresh = CardUtils::GenerateRandomDeck(shoe_.decks);
      shoe.insert(shoe.end(), fresh.begin(), fresh.end());
      ReplaceDeck(std::move(shoe));
    } else {
      GenerateCard(shoe_.decks);
    }
  }
  betMoney_ = bet;
}

Money HouseCardServer::StartStakedRound(const Money& bet, const Money& side) {
  StartRound(bet);
  TakeStake(bet);
  // A zero or negative side bet becomes an empty amount, so callers can test the returned stake
  // with > 0.
  const Money staked = side > 0 ? side : Money();
  if (staked > 0) TakeStake(staked);
  return staked;
}

Money HouseCardServer::RefillStake() {
  if (betMoney_ < 1) betMoney_ = UserController::GetInstance().LastBet();
  return betMoney_;
}

Money HouseCardServer::FreeChipsAmount() {
  const Money grant = GameSetting::DEFAULT_ADS_MONEY;
  // Leaves before RefillStake, which may write betMoney_.
  if (stakesInRefill_ <= 0) return grant;
  return RefillStake() * Money(stakesInRefill_) + grant;
}

void HouseCardServer::RequestGetMoneyAfterWatchAds() {
  GrantFreeChips(FreeChipsAmount());
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

int PointAceHigh(int cardId) { return RankNumberOfId(cardId, true); }

}  // namespace baize
