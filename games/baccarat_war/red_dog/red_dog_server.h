// RedDogServer: the rules of Red Dog against the house.
//
// The hand. A fresh deck each deal; an ante, two cards face up, ranks with the ace high only (an
// ace and a two are eleven apart, a king and an ace consecutive). Consecutive ranks push. A pair
// draws a third card: three of a kind pays 11 to 1, anything else pushes. Otherwise the spread
// (the ranks strictly between) is shown and the player may raise by up to the ante; a third card
// strictly between the two pays ante and raise at the spread's odds (1: 5, 2: 4, 3: 2, 4 or more:
// 1 to 1), any other loses both.
//
// Requests, in the order of a hand, and what each books:
//   RequestStartGame(ante)   takes the ante and deals. A consecutive pair of ranks is settled here
//                            (the ante comes back), and so is a pair, whose third card is drawn
//                            here (12 x ante on three of a kind, the ante on anything else); a
//                            spread waits for the raise. Answers RedDogDealResponse. Ignored while
//                            a hand waits or for an ante below one chip.
//   RequestConsecutiveCard(raise)
//                            after a spread, raise 0 .. ante (0: no raise, else ignored): takes the
//                            raise, draws the third card and, when it falls between, pays
//                            (ante + raise) x (factor + 1) in one write. Answers
//                            RedDogThirdCardResponse.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the ante (the last bet before any hand) + the
//                            advertisement reward.
// The server checks no bankroll and counts no statistics: the table does. Every answer is sent
// after its chips are booked.
#pragma once

#include <algorithm>
#include <array>

#include "games/baccarat_war/house_card_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, the raise after a spread.
enum class RedDogRound : int { None = 0, Raise = 1 };

// What the two cards make.
enum class RedDogDeal { Consecutive, Pair, Spread };

struct RedDogDealResponse {
  int card0 = 0;
  int card1 = 0;
  Money ante;
  RedDogDeal kind = RedDogDeal::Spread;
  int spread = 0;  // the ranks strictly between, 1..11 on a spread; 0 otherwise
  // A pair's third card and its result, booked with the deal: factor 11 and the net win on three
  // of a kind, 0 on a push.
  int card2 = -1;
  int factor = 0;
  Money winMoney{};
  Money booked{};  // what the bankroll took in at the deal: the push's ante, or ante and win
};

struct RedDogThirdCardResponse {
  int card2 = 0;
  Money ante;
  Money raise;
  int spread = 0;
  int factor = 0;    // 0: lost
  Money winMoney{};  // net, 0 on a loss
  Money booked{};    // stake and win as the bankroll took them in
};

using RedDogListener = ServerListener<RedDogDealResponse, RedDogThirdCardResponse>;

class RedDogServer final : public HouseCardServerOf<RedDogListener, RedDogRound> {
 public:
  static constexpr int kTripsPays = 11;
  // To 1, by spread - 1; four and more pay the last.
  static constexpr std::array<int, 4> kSpreadPays = {5, 4, 2, 1};

  RedDogServer(engine::World& world, RedDogListener& client);

  void RequestStartGame(const Money& ante);
  void RequestConsecutiveCard(const Money& raise);

  static int SpreadPay(int spread) {
    return spread < 1 ? 0 : kSpreadPays[static_cast<size_t>(std::min(spread, 4) - 1)];
  }
  // The ranks strictly between two cards' (ace high): -1 for a pair, 0 for consecutive ranks.
  static int SpreadOf(int card0, int card1);

 private:
  int card0_ = 0;
  int card1_ = 0;
};

}  // namespace baize
