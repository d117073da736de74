// BaseGameServerPoker: the server base of the house poker games that offer the six-card bonus and
// the three-card bonus beside their main bets. It settles either bet with the pay table chosen at
// that moment (a table picked during a round pays that round), pays a win straight into the
// bankroll and keeps the hand's side-bet totals. The extra card of the six-card bonus is drawn once
// a hand, however often the bet is settled.
#pragma once

#include <span>
#include <vector>

#include "cards/side_bets.h"
#include "shell/game_type.h"
#include "tablekit/base_game_server.h"
#include "tablekit/table_settings.h"

namespace baize {

class BaseGameServerPoker : public BaseGameServer {
 public:
  static constexpr int kShoeDecks = 6;

  BaseGameServerPoker(engine::World& world, GameType game) : BaseGameServer(world), gameType_(game) {}

  // A new hand: no extra card, no totals, no higher-hand analysis.
  void ResetStartGame() override;

  // Draws a card on every call, stake or none; with willGetNewCard the hand's extra card (the
  // first such draw) joins the cards. A stake of 0 or less settles nothing.
  SixCardBonusResult GetResultSixCard(std::vector<int> listCard, const Money& betMoney, bool willGetNewCard);
  ThreeCardBetResult GetResultThreeCard(std::span<const int> listCard, const Money& betMoney);
  int CurrentSixCardID() const { return book_.CurrentSixCardID(); }

  // What the game's settings say now; by default as stored for the game, so a server runs without
  // its view. A table whose panel holds unsaved choices may answer from it instead.
  virtual TableSettings GetSettings() const { return TableSettings::Load(gameType_, {}); }

 protected:
  Money betMoneySixCard_;
  Money betMoneyThreeCard_;

 private:
  void Book(const Money& winMoney, const Money& loseMoney);

  GameType gameType_;
  SideBetBook book_;
};

}  // namespace baize
