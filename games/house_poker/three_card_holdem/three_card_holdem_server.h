// ThreeCardHoldemServer: the rules of Three Card Hold'em against the dealer.
//
// The hand. An ante and optionally a Pair bet on the two hole cards, settled at the deal. The
// player gets two cards, the dealer two, and three board cards are dealt face down; every hand
// is the best three cards of the player's (or the dealer's) two and the board shown so far, on
// the three-card scale. After the first board card the player bets once the ante or folds; after
// the second he bets once the ante or checks; the third card and the dealer's cards then decide.
// The dealer qualifies with a pair of fours or better (a value above 103). A win pays both 1x
// bets even money and the ante even money when the dealer qualifies, else returns it; a tie
// returns every stake; a loss loses every stake, qualified dealer or not.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestFlopRound(ante, pair)
//                            the deal: takes the ante, then the Pair stake; a winning Pair pays
//                            stake + factor x stake at once; answers ThreeCardHoldemFlopRoundResponse
//                            (the deal, the player's first hand, the Pair's net win).
//   RequestBet()  at Turn    takes the ante; answers BoardStreetAnswer (the first
//                            bet, the best hand over two board cards). RequestCheck() there
//                            answers the same without a bet; the table offers a fold instead.
//   RequestFold()  at Turn   the ante is lost, nothing is booked (the Pair was settled at the
//                            deal); answers ThreeCardHoldemFoldResponse. No jackpot after a fold.
//   RequestBet()/RequestCheck()  at River
//                            a bet takes the ante; then the showdown books the ante (2 x ante
//                            when the dealer qualifies, else the ante), then 2 x ante for each
//                            1x bet on a win; on a tie the ante and each 1x bet; on a loss
//                            nothing; answers BoardShowdownResult. From then until the
//                            next deal GetPokerJackpotType gives the class of the player's two
//                            cards with the three board cards as one five-card hand: the table
//                            books it there.
//   RequestGetMoneyAfterWatchAds()  free chips (see HousePokerServer).
// GetCurrentRound() names the decision pending: Turn (bet or fold), River (bet or check); Entry
// between hands. A stake of 0 takes nothing. Every hand answered is the player's best so far;
// the hand's last is the result's, or the fold's (count a royal flush there, once). A request
// outside its round does nothing and answers nothing. The round is advanced before the answer
// is sent. The server checks no bankroll, takes no jackpot fee and counts no statistics: the
// table does. Every answer is sent after its chips are booked.
#pragma once

#include <array>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/house_poker_server.h"
#include "games/house_poker/ordered_best_hand.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

struct ThreeCardHoldemFlopRoundResponse {
  PokerDJStartGameModel model;  // no fold hint in this game
  CardHand userHandRank;        // the two hole cards with the first board card
  Money pairWinMoney;           // the net win, 0 without a stake or a win
};
struct ThreeCardHoldemFoldResponse {
  Money pairWinMoney;  // as paid at the deal
  CardHand userHandRank;
};

// The second street's answer is the family's, its bet the first 1x bet; the showdown's wins are
// [the ante (also when the dealer did not qualify and it was only returned), the ante for each 1x
// bet made, else 0], and its river bet always the ante of the hand.
using ThreeCardHoldemListener = ServerListener<ThreeCardHoldemFlopRoundResponse, BoardStreetAnswer,
                                               ThreeCardHoldemFoldResponse, BoardShowdownResult>;

class ThreeCardHoldemServer final : public HousePokerHandServer<3> {
 public:
  static constexpr int kDealerQualifiesAbove = 103;  // a pair of threes

  ThreeCardHoldemServer(engine::World& world, ThreeCardHoldemListener& client);

  void RequestFlopRound(const Money& anteMoney, const Money& pairMoney);
  void RequestBet();
  void RequestCheck();
  void RequestFold();

  // The Pair bet's classes of the two hole cards, the first that fits: ace-king of one suit, two
  // aces, two kings, any other pair, one suit, anything else; and the multiple each pays.
  enum class PairClass : size_t { AceKingSuited, Aces, Kings, Pair, Suited, Other };
  static constexpr std::array<int, 6> kPairPays = {30, 20, 10, 4, 1, 0};
  static PairClass PairClassOf(int userCard0, int userCard1);
  static int CalculatePairMoneyWinFactor(int userCard0, int userCard1) {
    return kPairPays[static_cast<size_t>(PairClassOf(userCard0, userCard1))];
  }
  static bool IsDealerQualified(const CardHand& hand) { return hand.handRank > kDealerQualifiesAbove; }

 private:
  void OnTurnDecided(bool bet) override;
  void ShowDown() override;

  ThreeCardHoldemListener& client_;
  Money pairBetMoney_;
  Money pairWinMoney_;
};

}  // namespace baize
