// Boston5Server: the rules of Boston 5, five-card stud against the dealer with a three-card bonus.
//
// The hand. The player builds a unit u with chips and stakes it three times at the deal (the
// ante and two first wagers), with an optional three-card bonus of u. The dealer gets five cards,
// the player three; the bonus pays on those three, on the three-card scale: a straight flush or
// the suited A-K-Q 40, three of a kind 30, a straight 6, a flush 4, a pair 1 to 1. There is no
// fold: the player raises two more units (the second wagers) and gets two more cards. The two
// five-card hands meet with no qualification: a win pays 4 units on the 5 staked, a tie returns
// them, a loss loses them. The ante bonus pays on the player's five whatever the showdown says:
// royal flush 1000, straight flush 200, four of a kind 100, full house 25, flush 15, straight 8,
// three of a kind 5, two pair 2 units; no stake comes back with it.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(u, bonus)
//                     takes 3u, then u for the bonus; a winning bonus pays u + factor x u.
//                     Answers Boston5DealResponse. Ignored while a hand waits.
//   RequestBet()      the raise: takes 2u, draws the player's last two cards; then 9u on a win
//                     or 5u on a tie; then the ante bonus. Answers Boston5ResultResponse.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the unit (the last bet before any hand) + the
//                     advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll
// (the table keeps the raise covered from the deal on: 5u, 6u with the bonus), has no jackpot,
// takes no fee and counts no statistics. Every answer is sent after its chips are booked. The
// cards are drawn as the hand needs them: the dealer's five and the player's three at the deal,
// the player's last two at the raise.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/hand_strength.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_bonus_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, the raise after the deal.
enum class Boston5Round : int { Entry = 0, Raise = 1 };

struct Boston5DealResponse {
  std::vector<int> userCards;    // three, as drawn
  std::vector<int> dealerCards;  // five, face down
  CardHand userThree;            // the three on the three-card scale
  Money bonusStake;              // 0 without the bonus
  Money bonusWin;                // net: factor x u, 0 without a stake or a win
  int bonusFactor = 0;           // by the three cards, staked or not
};

// The settlement of the raise.
struct Boston5ResultResponse {
  std::vector<int> drawnCards;  // the player's fourth and fifth
  CardHand userHand;            // the player's five, ranked
  CardHand dealerHand;
  CardHandCompareResult compareResult = CardHandCompareResult::Draw;  // from the player's side
  Money mainBooked;       // what the five wagers brought the bankroll: 9u, 5u or 0, less when it trims a gain
  Money anteBonus;        // asked: factor x u, 0 below two pair
  Money anteBonusBooked;  // what it brought the bankroll
  int anteBonusFactor = 0;
};

using Boston5Listener = ServerListener<Boston5DealResponse, Boston5ResultResponse>;

class Boston5Server final : public HouseBonusServer {
 public:
  static constexpr int kThreeCards = 3;
  static constexpr int kHandCards = 5;
  static constexpr int kDealUnits = 3;   // the ante and the two first wagers
  static constexpr int kRaiseUnits = 2;  // the two second wagers
  static constexpr int kWinUnits = 9;    // the five wagers and four won
  static constexpr int kTieUnits = 5;

  Boston5Server(engine::World& world, Boston5Listener& client);

  void RequestStartGame(const Money& unit, bool betBonus);
  void RequestBet();

  Boston5Round GetCurrentRound() const { return CurrentRound<Boston5Round>(); }
  const std::vector<int>& GetUserCards() const { return userCards_; }
  const std::vector<int>& GetDealerCards() const { return dealerCards_; }

  // The three-card bonus in units by a three-card value; the ante bonus by a five-card category.
  static int ThreeCardBonusFactor(int threeCardValue);
  static int AnteBonusFactor(cards::HandStrength strength);
  static PayTable AnteBonusPays();

 private:
  Boston5ResultResponse Settle();

  Boston5Listener& client_;
  std::vector<int> userCards_;
  std::vector<int> dealerCards_;
};

}  // namespace baize
