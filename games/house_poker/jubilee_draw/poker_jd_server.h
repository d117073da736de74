// PokerJDServer: the rules of Jubilee Draw, hold'em against a dealer who always plays.
//
// The hand. An ante, and optionally a bonus bet (on the two hole cards) and a C5 bet (on the
// best five of the player's seven cards). All nine cards are dealt at once: two to the player,
// two to the dealer, five to the board, which the table turns street by street. Before the flop
// the player bets twice the ante or folds; before the turn and before the river he bets the ante
// or checks. At the showdown a win pays the flop, turn and river bets even money and the ante
// only with a straight or better (else the ante comes back); a tie returns every main stake; a
// loss loses them. Kickers decide between hands of one value.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, bonus, c5)
//                            the deal: takes the ante, then the bonus stake, then the C5 stake;
//                            answers PokerDJStartGameModel (the nine cards and the fold hint).
//   RequestBet()  at Flop    takes 2 x ante; answers PokerJDFlopRoundResponse (the player's
//                            five cards). From now until the turn decision GetPokerJackpotType
//                            gives the jackpot class of those five: the table books it there.
//   RequestBet()/RequestCheck()  at Turn
//                            a bet takes the ante; answers PokerJDTurnRoundResponse (best of six).
//   RequestBet()/RequestCheck()  at River
//                            a bet takes the ante; then the showdown books the main bets (win:
//                            5 x ante + the ante's win, then 2 x ante for a turn bet, then 2 x
//                            ante for a river bet; tie: 3 x ante, then the ante for each of the
//                            two bets; loss: nothing), then the bonus, then the C5 bet; answers
//                            PokerJDRiverRoundResponse.
//   RequestFold()  at Flop   the ante is lost; books the bonus, then the C5 bet on all seven
//                            cards; answers PokerJDFoldResponse. No jackpot after a fold.
//   RequestC5Result()        reports the C5 settlement of the hand, booked at the showdown or the
//                            fold; it books nothing, however often it is asked. Before that, zeros
//                            and no hand.
//   RequestGetMoneyAfterWatchAds()  free chips (see HousePokerServer).
// GetCurrentRound() names the decision pending: Flop (bet or fold), Turn, River (bet or check);
// Entry between hands. A stake of 0 takes nothing. Every hand answered is the player's best so
// far; the hand's last is the river answer's, or after a fold the C5 result's (count a royal
// flush there, once).
// A side bet that wins pays stake + multiple x stake in one write; one that loses books nothing
// (its stake left at the deal). A request outside its round does nothing and answers nothing.
// The server checks no bankroll, takes no jackpot fee and counts no statistics: the table does.
// Every answer is sent after its chips are booked, so a table that closes at once loses nothing.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/house_poker_server.h"
#include "games/house_poker/ordered_best_hand.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The bonus classes, first match wins; the multiplier of each is GetBonusBetPayout.
enum class PokerDJBonusBetWinType : int {
  PlayerAA_DealerAA = 0,  // two aces, and the dealer's two cards are aces too: 1000
  AA = 1,                 // two aces: 30
  AkSuited = 2,           // 25
  AqAjSuited = 3,         // ace with queen or jack of one suit: 20
  AkUnsuited = 4,         // 15
  KKQQJJ = 5,             // 10
  AqAjUnsuited = 6,       // 5
  Pair221010 = 7,         // twos through tens: 3
  Loss = 8,
};

// The settlement of a showdown: the family's, against a dealer who always plays, and the bonus.
// Its wins on a win are [the ante's win (the ante with a straight or better, else 0), 2 x ante,
// the ante when the turn was bet (else 0), the ante when the river was bet (else 0)]; its river
// bet is the ante after a river bet, 0 after a check.
struct PokerDJGameResultModel : BoardShowdownResult {
  int bonusBetPayout = 0;  // 0 without a bonus stake or a win
  Money bonusBetWinMoney;  // multiplier x stake, the net win
  PokerDJBonusBetWinType bonusBetWinType = PokerDJBonusBetWinType::Loss;
};

struct PokerJDFlopRoundResponse {
  CardHand userHandrank;  // the player's five cards
};
struct PokerJDTurnRoundResponse {
  CardHand userHandRank;  // the best five of six
};
struct PokerJDRiverRoundResponse {
  Money moneyBetTurn;  // the river bet, 0 after a check
  CardHand userHandRank;
  PokerDJGameResultModel endGameModel;
};
struct PokerJDFoldResponse {
  PokerDJBonusBetWinType winType = PokerDJBonusBetWinType::Loss;
  int payoutBonusBet = 0;
  Money bonusBetWinMoney;
};
// What RequestC5Result reports.
struct PokerJDC5Result {
  int c5BetPayout = 0;  // the multiplier, 0 when the bet loses or there is none
  Money c5BetWinMoney;  // multiplier x stake, the net win
  CardHand c5Hand;      // the best five of the seven cards, with or without a stake
};

using PokerJDListener = ServerListener<PokerDJStartGameModel, PokerJDFlopRoundResponse, PokerJDTurnRoundResponse,
                                       PokerJDRiverRoundResponse, PokerJDFoldResponse>;

class PokerJDServer final : public HousePokerHandServer<5> {
 public:
  // The multipliers by bonus class, and the C5 pay table by hand category.
  // The ante wins even money from a straight up; below it, it comes back.
  static constexpr int kAntePaysFrom = CardHandRank::STRAIGHT_RANK;
  static constexpr std::array<int, 9> kBonusBetPayouts = {1000, 30, 25, 20, 15, 10, 5, 3, 0};
  static constexpr std::array<std::pair<int, int>, 7> kC5PayTable = {
      {{900, 100}, {800, 60}, {700, 40}, {600, 8}, {500, 6}, {400, 4}, {300, 2}}};

  PokerJDServer(engine::World& world, PokerJDListener& client);

  void RequestStartGame(const Money& anteMoney, const Money& bonusBetMoney, const Money& c5);
  void RequestBet();
  void RequestCheck();
  void RequestFold();
  PokerJDC5Result RequestC5Result() const { return c5Result_; }

  // The fold hint: fold two-three to two-seven and three-four of two suits; bet anything else.
  bool WillFoldThisHand() const { return WillFoldThisHand(userCard0_, userCard1_); }
  static bool WillFoldThisHand(int userCard0, int userCard1);
  static PokerDJBonusBetWinType GetBonusBetWinType(int userCard0, int userCar1, int dealerCard0, int dealerCard1);
  // 0 for a class outside the table.
  static int GetBonusBetPayout(PokerDJBonusBetWinType type);
  // By the value of the best five of seven: a royal flush 100 down to three of a kind 2, else 0.
  static int GetC5BetPayout(int handValue);

 private:
  void OnTurnDecided(bool bet) override;
  void ShowDown() override;
  void SettleC5();
  Money SettleBonus(PokerDJBonusBetWinType& type, int& payout);

  PokerJDListener& client_;
  Money bonusBetMoney_;
  Money c5BetMoney_;
  PokerJDC5Result c5Result_;
};

}  // namespace baize
