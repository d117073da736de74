// PaiGowPokerServer: the rules of Pai Gow Poker against the dealer.
//
// The hand. Each side gets seven cards of a fresh 53-card deck (the joker 52), dealt alternately,
// the player first; positions 0-1 are the dealt two-card row, 2-6 the five-card row. The dealer's
// cards are set by the chosen house way; the player sets his own into a two-card low hand and a
// five-card high hand that outranks it (a tie is valid). Each row plays its own joker: in the
// two-card hand it is an ace, in the five-card hand whatever completes its best. The high hands
// are compared and the low hands; a win of one and no loss wins the ante even money, one won and
// one lost (or both drawn) is a push, any other result loses. The fortune side bet pays on the
// player's seven cards alone (EvaluateFortune), whatever the main result.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, fortune, way)
//                       takes ante + fortune in one write; deals, sets the dealer's hand by the
//                       house way and prepares the player's house way (UserAi); a winning
//                       fortune pays stake + factor x stake; answers PaiGowDealResponse.
//   RecalculateMoveUser(two, five)
//                       the help: the player's engine sets these rows by the house way; books
//                       nothing and answers nothing (the table reads UserAi()).
//   RequestEndGame(five, two)
//                       the player's split, his seven cards: a win pays 2 x ante, a push the
//                       ante back, a loss nothing; answers PaiGowEndResponse. A split that is
//                       not the player's cards or not valid is ignored.
//   RequestGetMoneyAfterWatchAds()
//                       free chips: 2 x the last ante + 3109, also between hands; then the bus
//                       hears "RequestGetMoneyAfterWatchAds".
// A request outside its round does nothing and answers nothing. Every answer is sent after its
// chips are booked. The server checks no bankroll and counts no statistics: the table does.
#pragma once

#include <span>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "games/pai_gow/fortune_bet.h"
#include "games/pai_gow/pai_gow_ai_type.h"
#include "games/pai_gow/pai_gow_move.h"
#include "games/pai_gow/paigow_ai.h"
#include "shell/money.h"
#include "tablekit/base_game_server.h"
#include "tablekit/server_listener.h"

namespace baize {

enum class PaiGowRound { Entry = 0, Setting = 1 };

struct PaiGowDealResponse {
  std::vector<int> userCards;    // seven in dealt order: 0-1 the two-card row, 2-6 the five-card row
  std::vector<int> dealerCards;  // the same
  Money ante;
  Money fortuneStake;
  FortuneResult fortune;  // the player's seven on the fortune pay table
  Money fortuneWin;       // stake + pay when it wins (booked at the deal), else 0
};

struct PaiGowEndResponse {
  // Each row ranked with its own joker: the value names the hand on its label.
  CardHand user5;
  CardHand user2;
  CardHand dealer5;
  CardHand dealer2;
  PaiGowRows dealerRows;  // the dealer's set hand, the joker kept as 52
  Money winMoney;         // 2 x ante after a win, 0 after a push, -ante after a loss
  CardHandCompareResult resultLowHand = CardHandCompareResult::Draw;  // from the player's side
  CardHandCompareResult resultHighHand = CardHandCompareResult::Draw;
};

using PaiGowPokerListener = ServerListener<PaiGowDealResponse, PaiGowEndResponse>;

class PaiGowPokerServer final : public BaseGameServer {
 public:
  static constexpr int kDeckSize = 53;  // the joker is 52
  static constexpr int kHandSize = 7;
  static constexpr int kWinPays = 1;  // to 1, with no commission

  PaiGowPokerServer(engine::World& world, PaiGowPokerListener& client) : BaseGameServer(world), client_(client) {}

  void RequestStartGame(const Money& ante, const Money& fortune, PaiGowAiType way);
  void RecalculateMoveUser(std::span<const int> two, std::span<const int> five);
  void RequestEndGame(std::span<const int> five, std::span<const int> two);
  void RequestGetMoneyAfterWatchAds();

  PaiGowRound GetCurrentRound() const { return CurrentRound<PaiGowRound>(); }
  const PaigowAi& DealerAi() const { return dealerAi_; }
  const PaigowAi& UserAi() const { return userAi_; }
  const std::vector<int>& UserCards() const { return userCards_; }
  const Money& GetAnteMoney() const { return anteMoney_; }
  Money FreeChipsAmount() const;

  // A row's hand with its own joker played, ranked for its label.
  static CardHand RankRow(std::span<const int> row);
  // The result of a player's row against the dealer's, each with its own joker.
  static CardHandCompareResult CompareRows(std::span<const int> user, std::span<const int> dealer);
  // What the ante brings back: 2 x ante when the player wins a hand and loses none, the ante on
  // a push, nothing on a loss.
  static Money AnteReturn(const Money& ante, CardHandCompareResult low, CardHandCompareResult high);

 private:
  bool HoldsPlayersCards(std::span<const int> five, std::span<const int> two) const;

  PaiGowPokerListener& client_;
  PaigowAi dealerAi_;
  PaigowAi userAi_;
  std::vector<int> userCards_;
  std::vector<int> dealerCards_;
  Money anteMoney_;
};

}  // namespace baize
