/*
 * Plays a whole baccarat round inside one call: a request books the stake, draws both hands, has
 * them settled, then hands the finished response to the listener. Drawing decisions and totals
 * come from the shared rules, so the table's running totals end on the ones settled here.
 */
#include "games/baccarat_war/baccarat/baccarat_server.h"

#include <optional>
#include <utility>

#include "games/baccarat_war/baccarat/baccarat_rules.h"
#include "shell/user_controller.h"

namespace baize {

BaccaratServer::BaccaratServer(engine::World& world, BaccaratListener& client)
    : HouseCardServerOf(world, client, {.decks = kDecks, .renewAtMost = kRenewAtMost, .addsToRest = true}, 2) {}

void BaccaratServer::RequestStartGame(const Money& betMoney, bool isTieBet) {
  const Money stake = StakeOf(betMoney, isTieBet);
  // The table learns of a refusal by finding its round flag still unset when this call returns, so
  // an accepted deal must answer before returning.
  if (betMoney < 1 || stake > UserController::GetInstance().BankRoll()) return;
  StartRound(betMoney);
  TakeStake(stake);

  BaccaratDealResponse deal;
  deal.betMoney = betMoney;
  deal.isTieBet = isTieBet;
  deal.playerCards = {Draw(), Draw()};
  deal.bankerCards = {Draw(), Draw()};
  const int player = baccarat::HandTotal(deal.playerCards);
  const int banker = baccarat::HandTotal(deal.bankerCards);
  std::optional<int> playerThird;
  if (baccarat::PlayerDraws(player, banker)) {
    deal.playerCards.push_back(Draw());
    playerThird = baccarat::PointOfCard(deal.playerCards.back());
  }
  // Still the two-card totals, even after a Player draw; playerThird stays empty when the Player
  // took none.
  if (baccarat::BankerDraws(player, banker, playerThird)) deal.bankerCards.push_back(Draw());
  deal.playerTotal = baccarat::HandTotal(deal.playerCards);
  deal.bankerTotal = baccarat::HandTotal(deal.bankerCards);
  Settle(deal);
  client_.OnResponse(std::move(deal));
}

void BaccaratServer::Settle(BaccaratDealResponse& deal) const {
  deal.isTie = deal.playerTotal == deal.bankerTotal;
  deal.isTieWin = deal.isTie && deal.isTieBet;
  // In bets: what the banner shows, and what the bankroll takes back.
  const auto [shown, credit] = deal.isTieWin                         ? std::pair{kTieShown, kTieCredit}
                               : deal.isTie                          ? std::pair{1, 1}
                               : deal.playerTotal > deal.bankerTotal ? std::pair{kPlayerPays, 1 + kPlayerPays}
                                                                     : std::pair{-1, 0};
  // A tie win on a bet of 10 shows 90 and credits 110 against the stake of 20.
  deal.winMoney = deal.betMoney * shown;
  if (credit > 0) deal.credited = PayEach({deal.betMoney * credit});
}

}  // namespace baize
