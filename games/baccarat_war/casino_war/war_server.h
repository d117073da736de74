// WarServer: the rules of Casino War against the dealer.
//
// The hand. An ante and, optionally, a tie bet; one card to the player, then one to the dealer,
// from a fresh six-deck shoe each deal. The higher rank wins, the ace highest, suits never count.
// Unequal cards settle the ante at once, even money. Equal cards pay the tie bet 10 to 1 and ask
// the player to go to war (one more ante, one more card each) or to surrender (half the ante
// back). A war the player wins or ties returns both antes and one ante more; a lost war loses both.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, tie)  takes the ante, then the tie bet. Equal cards: a tie bet pays
//                     11 x tie (stake and 10 to 1), and the hand waits for war or surrender.
//                     Unequal cards: the tie bet is lost, a higher player card pays 2 x ante, and
//                     the hand is over. Answers WarDealResponse.
//   RequestWar()      takes one more ante (ignored when the bankroll does not hold it), deals the
//                     war cards and pays 3 x ante unless the dealer's is higher. Answers
//                     WarEndResponse.
//   RequestSurrender() pays half the ante, exactly (25 returns 12.5). Answers WarSurrenderResponse.
//   RequestGetMoneyAfterWatchAds()  free chips: the standard grant alone.
// A request outside its round does nothing and answers nothing. Every answer is sent after its
// chips are booked.
#pragma once

#include "games/baccarat_war/house_card_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the hand waits for: none, or war or surrender after equal cards.
enum class WarRound : int { None = 0, WarOrSurrender = 1 };

// How a settled hand ended. A hand decided at the deal ends in USER_WIN or DEALER_WIN.
enum class WarEndGameType : int {
  TIE = 0,
  USER_WIN = 1,
  DEALER_WIN = 2,
  TIE_AFTER_WAR = 3,
  WIN_AFTER_WAR = 4,
  SURRENDER = 5,
};

struct WarDealResponse {
  int userCard = 0;
  int dealerCard = 0;
  Money tieBet;
  bool isTie = false;
  Money tieWin;     // net: 10 x tie bet on equal cards, else 0
  Money tieBooked;  // what the tie bet brought the bankroll
  // Unequal cards only: the outcome, the ante's net win and what the ante brought the bankroll.
  WarEndGameType outcome = WarEndGameType::TIE;
  Money winMoney;
  Money mainBooked;
};

struct WarEndResponse {
  int userCard = 0;  // the war cards
  int dealerCard = 0;
  Money warBet;  // the second ante, taken
  WarEndGameType outcome = WarEndGameType::DEALER_WIN;
  Money winMoney;    // net: one ante on a win or a tie, else 0
  Money mainBooked;  // what both antes brought the bankroll
};

struct WarSurrenderResponse {
  Money returned;  // half the ante
  Money booked;
};

using WarListener = ServerListener<WarDealResponse, WarEndResponse, WarSurrenderResponse>;

class WarServer final : public HouseCardServerOf<WarListener, WarRound> {
 public:
  static constexpr int kDecks = 6;
  static constexpr int kTiePays = 10;
  // To 1: a higher card pays the ante; so does a war won or tied, the other ante pushing.
  static constexpr int kAntePays = 1;

  WarServer(engine::World& world, WarListener& client);

  void RequestStartGame(const Money& betMoney, const Money& tieBetMoney);
  void RequestWar();
  void RequestSurrender();

  bool IsInWar() const { return isInWar_; }

 private:
  Money tieBetMoney_;
  bool isInWar_ = false;
};

}  // namespace baize
