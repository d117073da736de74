// HouseBonusServer: what every house poker server against the dealer shares, with a board or none.
//
// A hand starts from a fresh deck (StartHand): the last hand's side-bet totals, extra card and
// jackpot are cleared and its ante kept. Its cards are drawn in the order the game deals them
// (DealInOrder). The round names the decision the hand waits for, in the game's own round enum,
// whose 0 is "no hand in progress"; a request that finds the hand waiting for another decision
// does nothing and answers nothing (Awaits). Each stake leaves the bankroll and each payout enters
// it as its own write (TakeStake, PayOut, PayEach); a side bet pays stake + stake x multiple in
// one write (SettleSideBet), the six-card and three-card bonuses by the tables chosen
// (BaseGameServerPoker). The jackpot class is answered only from the decision that earns it until
// the next one (OpenJackpot, JackpotClassOf). Free chips after an advertisement are the game's own
// amount at that moment (FreeChipsAmount), granted as every game grants them (GrantFreeChips);
// the bus then hears "RequestGetMoneyAfterWatchAds". The deal in order and the round gate are
// the base's (BaseGameServer). A game names its free chips' rule as data (HouseFreeChips).
#pragma once

#include <initializer_list>
#include <vector>

#include "shell/game_type.h"
#include "shell/money.h"
#include "tablekit/base_game_server_poker.h"

namespace baize {

// A game's free chips: `antes` times the ante and `ads` times an advertisement's standard amount.
// A game whose raise is counted on the ante keeps, before its first hand, the last bet the grant
// was counted on as the ante.
struct HouseFreeChips {
  int antes = 2;
  int ads = 1;
  bool lastBetStandsAsAnte = false;
};

class HouseBonusServer : public BaseGameServerPoker {
 public:
  // The ante of the hand, kept after it until the next deal.
  const Money& GetAnteMoney() const { return anteMoney_; }

  // What an advertisement brings now: by default by the game's HouseFreeChips.
  virtual Money FreeChipsAmount() const { return AntesAndAdsMoney(freeChips_.antes, freeChips_.ads); }
  // Grants FreeChipsAmount.
  void RequestGetMoneyAfterWatchAds();

 protected:
  HouseBonusServer(engine::World& world, GameType game, HouseFreeChips freeChips = {})
      : BaseGameServerPoker(world, game), freeChips_(freeChips) {}

  // A new hand: a fresh deck, nothing of the last hand's settlement or jackpot, the ante kept.
  void StartHand(const Money& ante);

  // Free chips of `antes` times the hand's ante (between hands the player's last ante) and `ads`
  // times the standard amount of an advertisement.
  Money AntesAndAdsMoney(int antes, int ads = 1) const;
  // The hand moved on from the decision `from` to `to`: false, and nothing done, when it waits for
  // another.
  template <RoundEnum Round>
  bool Advance(Round from, Round to) {
    if (!Awaits(from)) return false;
    SetRound(to);
    return true;
  }
  // The next 2 x n cards as two rows of n: the player's then the dealer's, or one to each in turn.
  void DealRows(int n, std::vector<int>& user, std::vector<int>& dealer, bool inTurn);
  // Each stake taken as its own write; none for 0.
  static void TakeEach(std::initializer_list<Money> stakes);
  // A side bet: with a stake and a multiple of 1 or more, stake + stake x multiple in one write.
  // Returns the net win (multiple x stake), 0 when it loses.
  Money SettleSideBet(const Money& stake, int multiple);

  Money anteMoney_;

 private:
  HouseFreeChips freeChips_;
};

}  // namespace baize
