// BonusSixServer: the rules of Bonus Six. The player's hand is paid on a fixed table of factors,
// not against a dealer, and is seen one card at a time.
//
// The hand. An ante, and optionally an insurance of half the ante: the right to buy a sixth card.
// Six cards are drawn at the deal; three are shown. A re-bet of one ante shows the fourth, a
// second the fifth; the player may fold instead of either. An insured player may then buy the
// sixth card for one more ante and play the best five of the six. The hand pays three antes (the
// ante and both re-bets) times its factor (kFactors): a royal 1000 .. a pair of sixes or better 1;
// anything lower loses every stake. The insurance and the sixth card's price never come back.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, insured)
//                     takes the ante, then the insurance of ante / 2 (25 insures for 12.5);
//                     answers StreetDeal with the first three.
//                     Ignored while a hand is in play.
//   RequestBet()      takes one ante. The first answers StreetCard with the fourth card. The
//                     second, insured, answers it with the fifth and the first five ranked;
//                     without insurance it settles the hand instead: 3 x ante x (factor + 1) when
//                     the five pay, answered as StreetResult with the fifth card. From a
//                     settlement until the next deal GetPokerJackpotType gives the class of the
//                     first five.
//   RequestBuy6Card() insured, after the second re-bet: takes one ante and settles the best five
//                     of six. Answers StreetResult with the sixth card.
//   RequestEndGame()  insured, after the second re-bet: no sixth card; settles the first five.
//                     Answers StreetResult.
//   RequestFold()     after the deal or the first re-bet: every stake stays lost. Answers
//                     StreetFold.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the ante (the last bet before any hand)
//                     + the advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked. The cards not yet shown stay with the server.
#pragma once

#include <span>

#include "cards/card_hand.h"
#include "games/house_poker/fixed_hand_pay.h"
#include "games/house_poker/street_bonus_server.h"
#include "shell/money.h"

namespace baize {

// The decision the player faces: none between hands, each re-bet (three, then four cards seen),
// and the sixth card of an insured hand (five seen).
enum class BonusSixRound : int { Entry = 0, FirstBet = 1, SecondBet = 2, SixthCard = 3 };

using BonusSixListener = StreetListener;

class BonusSixServer final : public StreetBonusServer {
 public:
  static constexpr int kCards = 6;
  static constexpr int kFirstShown = 3;
  static constexpr int kRebets = 2;
  static constexpr int kPaidAntes = 1 + kRebets;  // the ante and both re-bets
  static constexpr int kLoses = -1;

  BonusSixServer(engine::World& world, BonusSixListener& client);

  void RequestStartGame(const Money& ante, bool insured);
  // The insurance of an ante: half of it, in decimals.
  static Money Insurance(const Money& ante) { return ante / 2; }
  void RequestBet();
  void RequestBuy6Card();
  void RequestEndGame();
  void RequestFold();

  BonusSixRound GetCurrentRound() const { return CurrentRound<BonusSixRound>(); }
  // Whether the hand waits for a re-bet or a fold.
  bool AtRebet() const {
    return GetCurrentRound() == BonusSixRound::FirstBet || GetCurrentRound() == BonusSixRound::SecondBet;
  }
  // Whether the hand is insured: it then offers the sixth card.
  bool IsInsured() const { return insured_; }

  // A pair of sixes or better pays 1.
  static constexpr PairPay kPayingPairs[] = {{.lowest = CardHandRank::ONE_PAIR_RANK + 6, .pay = 1}};
  // The factors on three antes, by the best five of five or six cards: 1000 a royal .. 1 a pair of
  // sixes or better, -1 below.
  static constexpr FixedHandPay kFactors{CategoryPays({1000, 100, 50, 20, 6, 4, 3, 2}), kPayingPairs, kLoses};

 private:
  std::span<const int> FirstFive() const { return std::span(cards_).first(kHandCards); }
  // The hand settled on `played` and answered with the card it shows (`shown`, none when no card
  // comes with it).
  void Settle(std::span<const int> played, int shown);

  bool insured_ = false;
};

}  // namespace baize
