// HouseCardServer: what the simple house card games share (Red Dog, Baccarat, Hi-Lo, Casino War,
// Poker War): a deal, one or two decisions, a settlement, against the house.
//
// The shoe follows the game's rule (ShoeRule): renewed at every deal, renewed or topped up at a
// deal that finds it short, or kept until a draw finds it empty. The round names the decision the
// hand waits for, in the game's own round enum whose 0 is "no round in progress"; a request that
// finds the round waiting for another does nothing and answers nothing (Awaits), so a second tap
// cannot pay or take twice. Each stake leaves the bankroll and each payout enters it inside the
// request that decides it (TakeStake, PayOut, PayEach). Free chips after an advertisement are the
// game's refill (FreeChipsAmount): a number of its stakes and the standard grant, where a stake
// not yet played is the player's remembered last bet, which it then stays.
#pragma once

#include <limits>
#include <type_traits>

#include "shell/money.h"
#include "tablekit/base_game_server.h"

namespace baize {

struct ShoeRule {
  static constexpr int kEveryDeal = std::numeric_limits<int>::max();
  static constexpr int kWhenEmpty = -1;
  int decks = 1;
  // At a deal the shoe is renewed when it holds this many cards or fewer: kEveryDeal renews it at
  // every deal, kWhenEmpty never at a deal (only a draw that finds it empty renews it).
  int renewAtMost = kEveryDeal;
  // Whether a renewal adds its decks to the cards left, rather than replacing them.
  bool addsToRest = false;
};

class HouseCardServer : public BaseGameServer {
 public:
  // The main stake of the round, kept after it until the next deal.
  const Money& BetMoney() const { return betMoney_; }

  // What an advertisement brings now: stakesInRefill x the stake (RefillStake) + the standard grant.
  Money FreeChipsAmount();
  // Grants FreeChipsAmount, then the bus hears "RequestGetMoneyAfterWatchAds".
  void RequestGetMoneyAfterWatchAds();

 protected:
  HouseCardServer(engine::World& world, ShoeRule shoe, int stakesInRefill)
      : BaseGameServer(world), shoe_(shoe), stakesInRefill_(stakesInRefill) {}

  // A new round: the shoe as its rule says, the main stake remembered (not taken).
  void StartRound(const Money& bet);
  // The same with the stakes taken: the main bet, then the side bet when one is placed, which it
  // returns (none when not placed).
  Money StartStakedRound(const Money& bet, const Money& side = Money());
  // One card from the shoe; an empty shoe is renewed first.
  int Draw() { return GetCardFromList(shoe_.decks); }
  // The stake a refill counts: the last round's, or before any round the player's last bet, which
  // then stays the round's stake. A game whose stake runs on (Hi-Lo) overrides it.
  virtual Money RefillStake();

  Money betMoney_;

 private:
  ShoeRule shoe_;
  int stakesInRefill_;
};

// A game's server on HouseCardServer: the listener its answers go to, and its round in the game's
// own enum (none for a game that settles each hand in one request).
template <class Listener, class Round = void>
class HouseCardServerOf : public HouseCardServer {
 public:
  Round GetCurrentRound() const
    requires(!std::is_void_v<Round>)
  {
    return CurrentRound<Round>();
  }

 protected:
  HouseCardServerOf(engine::World& world, Listener& client, ShoeRule shoe, int stakesInRefill)
      : HouseCardServer(world, shoe, stakesInRefill), client_(client) {}

  Listener& client_;
};

// A card's rank number with the ace high: two 2 .. king 13, ace 14.
int PointAceHigh(int cardId);

}  // namespace baize
