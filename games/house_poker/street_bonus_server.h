// StreetBonusServer: the base of the house poker servers whose hand is one row decided street by
// street and paid on a fixed table (Bonus Six, and beside a three-card and a six-card bonus Let It
// Ride and Mississippi Stud). On HouseBonusServer it settles the hand on the game's table into the
// family's answer (street_answers.h), deals the five with every stake of the deal taken in one
// write, and settles the six-card bonus on the five with the jackpot the five earn.
#pragma once

#include <span>
#include <vector>

#include "cards/side_bets.h"
#include "games/house_poker/house_bonus_server.h"
#include "games/house_poker/street_answers.h"
#include "shell/game_type.h"
#include "shell/money.h"

namespace baize {

class StreetBonusServer : public HouseBonusServer {
 public:
  static constexpr int kHandCards = 5;

  // The streets bet so far, and the bet of one of them in antes (0 before it is bet), first first.
  int Streets() const { return static_cast<int>(streetBets_.size()); }
  int StreetBet(int street) const { return street < Streets() ? streetBets_[static_cast<size_t>(street)] : 0; }

 protected:
  StreetBonusServer(engine::World& world, GameType game, StreetListener& client, HouseFreeChips freeChips = {})
      : HouseBonusServer(world, game, freeChips), client_(client) {}

  // The hand `played` ranked and paid `pays` to 1 on `staked`: from `paysFrom` on, the stakes back
  // with the win in one write.
  StreetResult SettleHand(std::span<const int> played, int pays, const Money& staked, int paysFrom = 1);
  // A new hand: the ante kept and no street bet yet.
  void StartStreets(const Money& ante);
  // A new hand (StartStreets): both bonuses staked, the five drawn in deal order, then the main
  // bets' `staked` and both bonuses' stakes taken in one write.
  void DealFive(const Money& ante, const Money& staked, const Money& threeCard, const Money& sixCard);
  // The next street's bet of `count` antes taken; its index among the streets returned.
  int BetStreet(int count);
  // The ante and every street's bet.
  Money StreetStakes() const;
  // The five with one more card for the six-card bonus, paid when it wins; from then until the next
  // deal the jackpot is the five's class.
  SixCardBonusResult SettleSixCardAndJackpot();

  StreetListener& client_;  // hears each answer
  std::vector<int> cards_;  // the hand's cards, in deal order

 private:
  std::vector<int> streetBets_;
};

}  // namespace baize
