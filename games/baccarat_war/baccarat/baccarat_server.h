// BaccaratServer: the rules of baccarat against the house. The player stakes a wager on the
// Player hand and may add a tie bet of the same amount; there is no bet on the Banker hand. The
// shoe holds six decks and lasts from round to round: a deal that finds five cards or fewer adds
// six more decks to them. Two cards go to each hand (Player, Player, Banker, Banker), a third may
// follow for each by the fixed drawing rules (baccarat_rules.h), and the hand nearer 9 wins.
//
// Requests, and what each books:
//   RequestStartGame(bet, isTieBet)  deals the whole round and settles it at once, so that
//       leaving the table while the cards are shown loses nothing: takes the stake (bet, or
//       2 x bet with the tie bet), then credits a Player win 2 x bet (a tie bet is lost), a tie
//       without the tie bet the wager back (bet), a tie with it 11 x bet (both stakes back and
//       8 to 1 on the tie bet: the 9 x bet the table shows), a Banker win nothing. Answers
//       BaccaratDealResponse. Refused (nothing booked, no answer) for a wager below 1 chip or a
//       stake above the bankroll.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the last wager + 3109 (before any round the
//       player's last bet stands for the wager).
#pragma once

#include <vector>

#include "games/baccarat_war/house_card_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

struct BaccaratDealResponse {
  Money betMoney;  // the wager; the tie bet, when placed, equals it
  bool isTieBet = false;
  std::vector<int> playerCards;  // two or three, in the order dealt
  std::vector<int> bankerCards;
  int playerTotal = 0;  // the final totals
  int bankerTotal = 0;
  // What the banner shows: +bet on a Player win, -bet on a Banker win, bet on a tie without the
  // tie bet, 9 x bet on a tie with it.
  Money winMoney;
  bool isTieWin = false;
  bool isTie = false;
  Money credited;  // what the bankroll took in at the deal
};

using BaccaratListener = ServerListener<BaccaratDealResponse>;

class BaccaratServer final : public HouseCardServerOf<BaccaratListener> {
 public:
  static constexpr int kDecks = 6;
  static constexpr int kRenewAtMost = 5;
  // To 1: a Player win pays the wager; a tie with the tie bet pays it 8 to 1 and the wager even
  // money as well.
  static constexpr int kPlayerPays = 1;
  static constexpr int kTiePays = 8;
  static constexpr int kTieShown = kPlayerPays + kTiePays;  // bets the table shows won on a tie with it
  static constexpr int kTieCredit = 2 + kTieShown;          // both stakes back and the win

  BaccaratServer(engine::World& world, BaccaratListener& client);

  void RequestStartGame(const Money& betMoney, bool isTieBet);
  // The stake of a wager: twice it with the tie bet.
  static Money StakeOf(const Money& betMoney, bool isTieBet) { return isTieBet ? betMoney * 2 : betMoney; }

 private:
  void Settle(BaccaratDealResponse& deal) const;
};

}  // namespace baize
