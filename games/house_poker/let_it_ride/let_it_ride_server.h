// LetItRideServer: the rules of Let It Ride.
//
// The hand. Three equal bets, one on each of three spots, and optionally a three-card and a
// six-card bonus. The player gets three cards, and two community cards lie face down. Before each
// community card is turned the player may take one bet back: spot 1 at the first decision, spot 2
// at the second; spot 0 always stays. The five cards are one hand paid on every bet still in play
// (kPays): tens or better 1 to 1 up to a royal 1000 to 1, anything lower loses; there
// is no push. The three-card bonus is the player's three, settled at the deal; the six-card bonus
// is the five with one more card, settled with the hand. The jackpot class is the five's,
// whatever was withdrawn.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestDealCard(bet, threeCard, sixCard)
//                     takes 3 x bet and both stakes in one write; a winning three-card bonus pays
//                     stake + factor x stake at once. Answers StreetDeal. Ignored while
//                     a hand waits.
//   RequestWithdraw(true)   at the first decision: one bet back; the first community card may be
//                     turned. RequestContinue() there: nothing. Both answer StreetCard.
//   RequestWithdraw(false)  at the second decision: one bet back, then the hand settles at once,
//                     as RequestContinue() there does: each bet still in play pays bet x (pay + 1)
//                     in one write, then a winning six-card bonus stake + factor x stake; from then
//                     until the next deal GetPokerJackpotType gives the five's class, for the
//                     table to book. Answers StreetResult.
//   RequestGetMoneyAfterWatchAds()  free chips: 3 x the bet (the last bet before any hand) + the
//                     advertisement reward.
// A request outside its round does nothing and answers nothing (a second spot-1 withdrawal books
// nothing). The server checks no bankroll, takes no jackpot fee and counts no statistics: the table
// does. Every answer is sent after its chips are booked.
#pragma once

#include "games/house_poker/fixed_hand_pay.h"
#include "games/house_poker/street_bonus_server.h"
#include "shell/money.h"

namespace baize {

// The decision the hand waits for: none between hands, then the first and the second.
enum class LetItRideRound : int { Entry = 0, First = 1, Second = 2 };

// Let It Ride has no fold: every hand is played to its settlement.
using LetItRideListener = StreetListener;

class LetItRideServer final : public StreetBonusServer {
 public:
  static constexpr int kPlayerCards = 3;
  static constexpr int kSpots = 3;

  LetItRideServer(engine::World& world, LetItRideListener& client);

  void RequestDealCard(const Money& betMoney, const Money& threeCardMoney, const Money& sixCardMoney);
  // isPos1: spot 1, at the first decision; otherwise spot 2, at the second.
  void RequestWithdraw(bool isPos1);
  void RequestContinue();

  LetItRideRound GetCurrentRound() const { return CurrentRound<LetItRideRound>(); }
  // The bets in play now: spot 0 and each spot not withdrawn.
  int BetsInPlay() const { return 1 + (betPos1_ ? 1 : 0) + (betPos2_ ? 1 : 0); }

  static constexpr int kLowestPayingPair = 110;  // a pair of tens on the five-card scale
  static constexpr int kTensPay = 1;
  static constexpr PairPay kPairPays[] = {{kLowestPayingPair, kTensPay}};
  // The pay to 1 of a final hand on each bet in play; -1 below a pair of tens.
  static constexpr FixedHandPay kPays{CategoryPays({1000, 200, 50, 11, 8, 5, 3, 2}), kPairPays};

 private:
  // The decision in play taken: the bet of its spot taken back or left to ride.
  void Decide(bool withdraw);
  void Settle(Money returned);

  bool betPos1_ = true;
  bool betPos2_ = true;
};

}  // namespace baize
