// HiLoServer: the rules of Hi-Lo against the house.
//
// The round. One deck lasts from round to round and is renewed only when a draw finds it empty.
// The player antes and a card is turned up: aces and kings are drawn past, so the up card is two
// to queen. The player guesses whether the next card is higher or lower; a card of the up card's
// rank never counts, it is discarded and the next one drawn. A right guess multiplies the running
// stake by the up card's factor for that direction (the factor includes the stake) and the
// deciding card becomes the up card (an ace or a king is replaced by a card neither ace nor king
// nor of the old up card's rank). The player may guess again or collect; a wrong guess loses the
// stake. Ranks count ace lowest, king highest; suits play no part.
//
// Money. The running stake is an exact decimal: the ante times each factor won (1.1, 10.7 ...),
// capped at the bankroll's ceiling. A credit takes its whole chips, toward zero: a stake of 25 won
// at 1.7 runs on as 42.5 and collects 42.
//
// Requests, in the order of a round, and what each books:
//   RequestDeal(ante)   takes the ante; turns the up card. Answers HiLoDealResponse. Ignored
//                       below 1 or while a round is in play.
//   RequestHiLo(high)   books nothing: a right guess raises the stake (HiLoWinResponse), a wrong
//                       one ends the round with the stake lost (HiLoLoseResponse).
//   RequestCollect()    after at least one right guess: credits the stake's whole chips and ends
//                       the round. Answers HiLoCollectResponse.
//   CollectOnLeaving()  the same credit, answering nothing: a table left after a right guess
//                       keeps the stake the player could have collected.
//   RequestGetMoneyAfterWatchAds()  free chips: the running stake's whole chips (the last bet
//                       when there is none, which then stays the stake) + the standard grant.
// A request outside its round does nothing and answers nothing. The server checks no bankroll
// and counts no statistics: the table does. Every answer is sent after its chips are booked.
#pragma once

#include <vector>

#include "games/baccarat_war/house_card_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// What the round waits for: nothing, the first guess, or a guess or the collect.
enum class HiLoRound : int { None = 0, Guess = 1, GuessOrCollect = 2 };

struct HiLoDealResponse {
  std::vector<int> cards;  // as drawn: the aces and kings passed, then the up card
  int upCard = 0;
  Money stake;  // the ante
};

struct HiLoWinResponse {
  Money winMoney;                          // what the guess added, in whole chips toward zero
  std::vector<int> dealCards;              // as drawn: the up card's rank passed, then the deciding card
  std::vector<int> dealCardsAfterAceKing;  // the deciding card an ace or king: its replacement's draw
  bool isHigh = false;                     // the deciding card is above the old up card
  int upCard = 0;                          // the next up card
  Money stake;                             // the running stake now, exact
};

struct HiLoLoseResponse {
  std::vector<int> dealCards;  // as drawn: the up card's rank passed, then the deciding card
  int faceDownCard = 0;        // the deciding card
  bool isHigh = false;
  Money stake;  // what was lost
};

struct HiLoCollectResponse {
  Money amount;  // the stake's whole chips
  Money booked;  // what the bankroll took in: less when its rules trim a gain
};

using HiLoListener = ServerListener<HiLoDealResponse, HiLoWinResponse, HiLoLoseResponse, HiLoCollectResponse>;

class HiLoServer final : public HouseCardServerOf<HiLoListener, HiLoRound> {
 public:
  HiLoServer(engine::World& world, HiLoListener& client);

  void RequestDeal(const Money& ante);
  void RequestHiLo(bool isReqHigh);
  void RequestCollect();
  // Returns what the bankroll took in (0 outside a round that could be collected).
  Money CollectOnLeaving();

  // The running stake, exact; its whole chips are what a collect credits.
  const Money& Stake() const { return stake_; }
  int FaceUpCard() const { return faceUpCard_; }
  Money GetCurrentPayoutHigh() const { return GetPayOutHigh(GetPointOfCard(faceUpCard_)); }
  Money GetCurrentPayoutLow() const { return GetPayOutLow(GetPointOfCard(faceUpCard_)); }

  // Ace 1, two 2 ... king 13.
  static int GetPointOfCard(int cardId) { return cardId / 4 + 1; }
  static bool CanPlayWithCard(int cardId);
  // The factors of an up card's point, stake included; points other than 2..12 give 1.1.
  static Money GetPayOutHigh(int cardPoint);
  static Money GetPayOutLow(int cardPoint);

 protected:
  Money RefillStake() override;

 private:
  // Cards drawn until one is not of pointToBeAvoided and, when asked, neither ace nor king; the
  // last is the one sought, the others are discards.
  std::vector<int> GetCardDeal(int pointToBeAvoided, bool isDiscardAceKing);

  // Credits the stake's whole chips and ends the round; returns what the bankroll took in.
  Money Collect();

  Money stake_;
  int faceUpCard_ = 0;
  int faceDownCard_ = 0;
};

}  // namespace baize
