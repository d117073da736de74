/*
 * Settles the side bets by passing cards, stake and the current pay table to the SideBetBook, then
 * adds each result to the base class's totals. ResetStartGame has to run between hands, since it
 * clears both the book and those totals.
 */
#include "tablekit/base_game_server_poker.h"

namespace baize {

void BaseGameServerPoker::ResetStartGame() {
  BaseGameServer::ResetStartGame();
  book_.ResetStartGame();
}

SixCardBonusResult BaseGameServerPoker::GetResultSixCard(std::vector<int> listCard, const Money& betMoney,
                                                         bool willGetNewCard) {
  const int drawn = GetCardFromList(kShoeDecks);
  SixCardBonusResult result =
      book_.GetResultSixCard(std::move(listCard), betMoney, willGetNewCard, drawn, GetSettings().SixCardTable());
  Book(result.winMoney, result.loseMoney);
  return result;
}

ThreeCardBetResult BaseGameServerPoker::GetResultThreeCard(std::span<const int> listCard, const Money& betMoney) {
  ThreeCardBetResult result = book_.GetResultThreeCard(listCard, betMoney, GetSettings().ThreeCardTable());
  Book(result.winMoney, result.loseMoney);
  return result;
}

// Only the totals change here, and they accumulate: wins of 30 and 20 leave 50.
void BaseGameServerPoker::Book(const Money& winMoney, const Money& loseMoney) {
  currentWinMoney_ += winMoney;
  currentLoseMoney_ += loseMoney;
}

}  // namespace baize
