// HorseRaceServer: the rules of the horse race. The four aces are the horses, one a suit, and are
// not in the deck of the other 48 cards.
//
// The round. Seven start cards are dealt face up; a deal with more than four of one suit is dealt
// again from a fresh deck. A suit's start cards set its odds (N to 1): none 1, one 2, two 3,
// three 5, four 7. Then the whole race is drawn from what is left of the deck: cards are turned
// one by one, each moving its suit's horse a square, until one suit has had eight; its horse wins.
// The outcome is fixed before the player bets; the player then bets on one suit or several.
//
// Requests, in the order of a round, and what each books:
//   RequestStartGame()   no chips; answers HorseRaceStartResponse (start cards, race cards, odds).
//                        The deal tests no bankroll.
//   RequestBet(bets)     takes each bet, in the list's order, then pays the winning suit's bet
//                        bet + bet x odds at once, so that leaving the table during the race loses
//                        nothing; answers HorseRaceBetResponse with what the bankroll took in.
//                        Refused (nothing booked, no answer) when the list is empty, holds a bet
//                        below 1 chip, or totals more than the bankroll.
//   RequestResult()      books nothing: answers HorseRaceResultResponse, the bets as settled.
//   RequestGetMoneyAfterWatchAds()  free chips: 3109 + 3 x the player's last bet.
// A request outside its turn does nothing and answers nothing.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "games/dice_and_machines/board_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// One bet on a suit; a round's bets keep the order the player's panel gave them.
struct HorseRaceBet {
  CardSuit suit = CardSuit::Spades;
  Money bet;
};
using HorseRaceBets = std::vector<HorseRaceBet>;

// Indexed by CardSuit's value.
using SuitOdds = std::array<int, 4>;

struct HorseRaceStartResponse {
  std::vector<int> listCardBet;   // the seven start cards, in deal order
  std::vector<int> listCardRace;  // the race, in draw order: its last card is the winner's eighth
  SuitOdds payoutRate{};
};
struct HorseRaceBetResponse {
  Money credited;  // the win with its stake, as the bankroll took it in; 0 when every bet lost
};
// The bets as the bet settled them: each stake in the list's order, the winning suit's with its
// odds and bet x odds (the stake not included).
struct HorseRaceResultResponse : BoardSettlement<CardSuit> {
  CardSuit winCardSuit = CardSuit::Spades;
};

using HorseRaceListener = ServerListener<HorseRaceStartResponse, HorseRaceBetResponse, HorseRaceResultResponse>;

class HorseRaceServer final : public BoardServer<HorseRaceServer, HorseRaceListener> {
 public:
  static constexpr int kStartCards = 7;
  static constexpr int kMostStartCardsOfASuit = 4;
  static constexpr int kSquaresToWin = 8;

  using BoardServer::BoardServer;

  void RequestStartGame();
  void RequestBet(const HorseRaceBets& bets);
  void RequestResult();

  // Odds N to 1 for a suit with count start cards; any count outside 0..4 gives 1.
  static int GetPayoutOfCount(int count);
  int GetPayoutOfSuit(CardSuit suit) const;
  CardSuit CurrentWinningSuit() const { return currentWinningSuit_; }
  // What the free chips of the offer come to now.
  static Money FreeChipsAmount();
  // The deck of a deal: the 48 cards that are not aces, in order.
  static std::vector<int> RaceDeck();

 private:
  enum class Round { Entry = 0, Betting, Result };

  void ResetData();
  void DealStartCards(std::vector<int>& startCards);
  std::vector<int> DrawRace();

  std::array<int, 4> countCardSuitStartGame_{};
  CardSuit currentWinningSuit_ = CardSuit::Clubs;
  HorseRaceResultResponse result_;  // settled at the bet, answered at the result
};

}  // namespace baize
