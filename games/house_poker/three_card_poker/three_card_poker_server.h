// ThreeCardPokerServer: the rules of Three Card Poker against the dealer.
//
// The hand. An ante, and optionally pair plus and the six-card bonus. Each hand is dealt from a
// fresh deck: three cards to the player, then three to the dealer, all scored on the three-card
// scale (a straight above a flush). Pair plus pays on the player's three by the table chosen in
// the settings; the ante bonus pays on them whatever else was staked: 5 x ante for a straight
// flush or the suited A-K-Q, 4 x for three of a kind, 1 x for a straight, and it is kept on a
// fold. The player then plays (a bet of one ante) or folds. The dealer qualifies with queen high
// or better. Against a dealer who does not qualify the ante pays even money and the play bet
// comes back, whatever the hands; against one who does, a win pays both even money, a draw
// returns both and a loss loses both. The six-card bonus is the best five of the player's three
// and the dealer's three, settled at the decision, played or folded.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, pairPlus, sixCard)
//                     takes the ante, the pair plus stake and the six-card stake; a winning pair
//                     plus pays stake + factor x stake; a non-zero ante bonus is paid. Answers
//                     ThreeCardPokerDealResponse. Ignored while a hand waits.
//   RequestPlay(true) takes the play bet (one ante); the six-card bonus pays stake + factor x
//                     stake on a win; then the ante and the play bet in one write: 4 x ante on a
//                     win over a qualified dealer, 3 x ante against one who does not qualify,
//                     2 x ante on a draw, nothing on a loss. From then until the next deal
//                     GetPokerJackpotType gives the class of the player's three with the dealer's
//                     first two as one five-card hand: the table books it there.
//   RequestPlay(false) the fold: the six-card bonus as above, nothing else; no jackpot.
//                     Both answer ThreeCardPokerResultResponse.
//   RequestGetMoneyAfterWatchAds()  free chips: the ante (the last bet before any hand) + the
//                     advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked. Seven cards are drawn a hand: the six-card settlement draws one it never uses.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "cards/three_card_hand_ranker.h"
#include "games/house_poker/closed_rows_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, play or fold after the deal.
enum class ThreeCardPokerRound : int { Entry = 0, Play = 1 };

// Three cards a side, all face down, the player's hand on the three-card scale.
struct ThreeCardPokerDealResponse : ClosedRowsDeal<> {
  DealSideBet pairPlus;  // its factor untold: the settings' table pays it
  Money anteBonus;       // paid, 0 below a straight
};

// The settlement of the decision, played or folded: a fold settles only the six-card bonus, and
// its dealer counts as qualified.
using ThreeCardPokerResultResponse = ClosedRowsResult<>;

using ThreeCardPokerListener = ServerListener<ThreeCardPokerDealResponse, ThreeCardPokerResultResponse>;

class ThreeCardPokerServer final : public ClosedRowsServer<ThreeCardPokerListener, ThreeCardPokerRound> {
 public:
  static constexpr int kHandCards = 3;
  static constexpr int kDealerQualifiesAt = 12;  // queen high

  ThreeCardPokerServer(engine::World& world, ThreeCardPokerListener& client);

  void RequestStartGame(const Money& betMoney, const Money& pairPlusBet, const Money& sixCardBonusBet);
  void RequestPlay(bool isPlay);

  // No hand dealt and no free chips granted yet at this table.
  bool IsFirstPlayGame() const { return anteMoney_ < 1; }

  // The ante bonus in antes from the lowest three-card value each pays, best first: a straight
  // flush, three of a kind, a straight.
  static constexpr std::pair<int, int> kAnteBonusPays[] = {{ThreeCardHandRank::STRAIGHT_FLUSH_RANK + 1, 5},
                                                           {ThreeCardHandRank::THREE_OF_KIND_RANK + 1, 4},
                                                           {ThreeCardHandRank::STRAIGHT_RANK + 1, 1}};

  // The ante bonus in antes, by the player's three-card value: 5, 4, 1 or 0.
  static int AnteBonusMultiple(int threeCardValue) { return PayReached(kAnteBonusPays, threeCardValue); }
  static bool IsDealerQualified(int threeCardValue) { return threeCardValue >= kDealerQualifiesAt; }
  // The three cards scored on the three-card scale, for the views.
  static CardHand ThreeCardHand(std::span<const int> ids);

 private:
  ThreeCardPokerResultResponse Settle(bool isPlay);
};

}  // namespace baize
