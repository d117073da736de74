// CrazyFourPokerServer: the rules of Crazy Four Poker against the dealer.
//
// The hand. An ante and an equal super bonus bet, optionally Queen Up and the six-card bonus. Each
// hand is dealt from a fresh deck, five cards to the player and five to the dealer in turn, and
// each plays the best four on the four-card scale. Queen Up pays on the player's four at the deal
// (50 to 1 four of a kind down to 1 to 1 a pair of queens or better) and stands whatever follows.
// The player then raises one ante, or three with a pair of aces or better, or folds. The dealer
// qualifies with king high. Against a dealer who does not qualify the ante comes back and the play
// bet wins even money, whatever the hands; against one who does, a win pays both even money, a tie
// returns both and a loss loses both. The super bonus pays a straight or better whatever the main
// bets did (four aces 200, other four of a kind 30, straight flush 15, three of a kind 2, flush
// 1.5, straight 1 to 1); below a straight it comes back, but for a hand beaten by a qualified
// dealer, which loses it. A fold loses the ante and the super bonus. The six-card bonus is the
// best five of the player's five and one more card, settled at the decision, raised or folded.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, queenUp, sixCard)
//                     takes 2 x ante + the side stakes in one write; a winning Queen Up pays
//                     stake + factor x stake. From then until the decision GetPokerJackpotType
//                     gives the class of the player's five: the table books it there. Answers
//                     CrazyFourPokerDealResponse. Ignored while a hand waits.
//   RequestRaise(n)   n 1, or 3 when the deal allowed it: takes n x ante; then the ante and the
//                     play bet in one write (A + 2P against a dealer who does not qualify, 2A + 2P
//                     on a win, A + P on a tie, nothing on a loss); then the super bonus
//                     (stake + win, or the stake on a push); then a winning six-card bonus.
//   RequestEndGame(0) the fold: the six-card bonus as above, nothing else. Both answer
//                     CrazyFourPokerResultResponse. Any other count is not a fold and does nothing.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the ante (the last bet before any hand)
//                     + twice the advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked. Eleven cards are drawn at most: the six-card bonus draws only with a stake.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/crazy_four_hand_ranker.h"
#include "cards/side_bets.h"
#include "games/house_poker/closed_rows_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, the raise or the fold after the deal.
enum class CrazyFourPokerRound : int { Entry = 0, Raise = 1 };

enum class CrazyFourPokerSuperBonusWinType : int {
  FOUR_ACE = 0,
  FOUR_2K = 1,
  STRAIGHT_FLUSH = 2,
  THREE_KIND = 3,
  FLUSH = 4,
  STRAIGHT = 5,
  PUSH = 6,
  NONE = 7,
};

// Five cards a side, all face down, the player's best four on the four-card scale.
struct CrazyFourPokerDealResponse : ClosedRowsDeal<> {
  bool allow3xBet = false;  // a pair of aces or better
  DealSideBet queenUp;
};

// The settlement of the decision, raised or folded, with the super bonus: settled on a raise only.
struct CrazyFourPokerResultResponse : ClosedRowsResult<> {
  CrazyFourPokerSuperBonusWinType superBonusWinType = CrazyFourPokerSuperBonusWinType::NONE;
  Money superBonusWin;     // net, 0 pushed or lost
  Money superBonusBooked;  // what the super bonus brought back, stake included (0 lost)
};

using CrazyFourPokerListener = ServerListener<CrazyFourPokerDealResponse, CrazyFourPokerResultResponse>;

class CrazyFourPokerServer final : public ClosedRowsServer<CrazyFourPokerListener, CrazyFourPokerRound> {
 public:
  static constexpr int kHandCards = 5;
  static constexpr int kDealerQualifiesAbove = 12;  // king high or better
  static constexpr int k3xAbove = 113;              // a pair of aces or better
  static constexpr int kBigRaise = 3;               // antes, with such a hand
  // Queen Up's pay to 1 from the lowest four-card value each pays, best first (none below queens).
  static constexpr std::pair<int, int> kQueenUpPays[] = {
      {CrazyFourPokerHandRank::FOUR_OF_KIND, 50},
      {CrazyFourPokerHandRank::STRAIGHT_FLUSH_RANK, 40},
      {CrazyFourPokerHandRank::THREE_OF_KIND_RANK, 7},
      {CrazyFourPokerHandRank::FLUSH_RANK, 4},
      {CrazyFourPokerHandRank::STRAIGHT_RANK, 3},
      {CrazyFourPokerHandRank::TWO_PAIR_RANK, 2},
      {CrazyFourPokerHandRank::ONE_PAIR_RANK + CardRankNumber::Queen, 1}};

  CrazyFourPokerServer(engine::World& world, CrazyFourPokerListener& client);

  void RequestStartGame(const Money& anteBet, const Money& queenUpBetMoney, const Money& sixCardBonusBetMoney);
  void RequestRaise(int betCount);
  void RequestEndGame(int betCount);

  bool Allows3xBet() const { return allow3xBet_; }
  const Money& GetSuperBonusBetMoney() const { return superBonusMoney_; }

  // To 1; 1.5 for a flush. A push and none pay nothing.
  static float GetSuperBonusWinFactor(CrazyFourPokerSuperBonusWinType type);
  // The net win of a stake on that class, exact for the flush's half.
  static Money SuperBonusWin(const Money& stake, CrazyFourPokerSuperBonusWinType type);
  static bool IsDealerQualified(int fourCardValue) { return fourCardValue > kDealerQualifiesAbove; }

 private:
  CrazyFourPokerResultResponse Settle(int betCount);

  Money superBonusMoney_;
  bool allow3xBet_ = false;
};

}  // namespace baize
