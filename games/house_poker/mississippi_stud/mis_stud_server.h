// MisStudServer: the rules of Mississippi Stud. The player's five are two own cards and three
// community cards, turned one a street; the hand is paid on a fixed table, not against a dealer.
//
// The hand. An ante and optionally a three-card bonus and a six-card bonus. The player sees the
// two own cards, then on each of three streets bets one, two or three antes or folds; each street
// bet turns the next community card. After the third the five are paid for the ante and every
// street bet alike (kHandPays): a royal 500 to 1 .. a pair of jacks or better 1 to 1; a pair
// of sixes to tens returns every stake; anything lower loses them. The three-card bonus is the
// three community cards, the six-card bonus the five and one more card; both settle at the end
// of the hand, also after a fold.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, threeCard, sixCard)
//                     takes the three stakes in one write; answers StreetDeal with the five.
//                     Ignored while a hand is in play.
//   RequestBetStreet(count)
//                     takes count x ante. On the first two streets answers StreetCard, the
//                     community card to turn. The third also settles the hand: the ante and street
//                     stakes x (multiple + 1) unless the hand loses, then a winning three-card
//                     bonus, then a winning six-card bonus; from then until the next deal
//                     GetPokerJackpotType gives the class of the five. Answers StreetResult.
//   RequestEndGameFold()
//                     the ante and the streets bet stay lost; a winning three-card bonus, then a
//                     winning six-card bonus. With a side bet staked the jackpot class of the five
//                     is answered as after the third street. Answers StreetFold.
//   RequestGetMoneyAfterWatchAds()  free chips: 3 x the ante (the last bet before any hand)
//                     + the advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked.
//
// The hints (GetHint2Card, GetHint3Card, GetHint4Card) depend only on the set of cards seen.
#pragma once

#include <span>

#include "cards/card_hand.h"
#include "games/house_poker/fixed_hand_pay.h"
#include "games/house_poker/street_bonus_server.h"
#include "shell/money.h"

namespace baize {

// The decision the player faces: none between hands, then the street whose bet turns community
// card 2, 3 or 4 (two, three, four cards seen).
enum class MisStudRound : int { Entry = 0, FirstStreet = 1, SecondStreet = 2, ThirdStreet = 3 };

// The suggested decision; the hints never suggest twice the ante.
enum class MisStudAction : int { Raise3X = 0, Raise2X = 1, Raise = 2, Fold = 3 };

using MisStudListener = StreetListener;

class MisStudServer final : public StreetBonusServer {
 public:
  static constexpr int kOwnCards = 2;
  static constexpr int kStreets = 3;
  static constexpr int kMaxStreetBet = 3;

  MisStudServer(engine::World& world, MisStudListener& client);

  void RequestStartGame(const Money& ante, const Money& threeCard, const Money& sixCard);
  void RequestBetStreet(int count);
  void RequestEndGameFold();

  MisStudRound GetCurrentRound() const { return CurrentRound<MisStudRound>(); }

  static constexpr int kJacksOrBetterPays = 1;
  // The pairs that pay (jacks or better) and those that push (sixes up to them), by rank.
  static constexpr int kLowestPayingPair = 11;
  static constexpr int kLowestPushPair = 6;
  static constexpr PairPay kPairPays[] = {{CardHandRank::ONE_PAIR_RANK + kLowestPayingPair, kJacksOrBetterPays},
                                          {CardHandRank::ONE_PAIR_RANK + kLowestPushPair, 0}};
  // The pay of five cards, to 1 on the ante and each street: 500 .. 1, a pair of sixes to tens 0,
  // anything lower -1.
  static constexpr FixedHandPay kHandPays{CategoryPays({500, 100, 40, 10, 6, 4, 3, 2}), kPairPays};

  // The hint for the decision in play, from the cards seen; Fold between hands.
  MisStudAction GetHintAction() const;
  static MisStudAction GetHint2Card(std::span<const int> two);
  static MisStudAction GetHint3Card(std::span<const int> three);
  // tripledBefore: three antes were bet on the first or the second street.
  static MisStudAction GetHint4Card(std::span<const int> four, bool tripledBefore);

 private:
  std::span<const int> Community() const { return std::span(cards_).subspan(kOwnCards); }
  int FirstHidden() const;
};

}  // namespace baize
