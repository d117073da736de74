// PokerWarServer: the rules of Poker War against the house.
//
// The hand. An ante, and optionally the perfect-match bet. The player gets one card and the dealer
// two, of which the higher rank counts (ace high, suits never count). Seeing the card, the player
// may trade it once for a new one at the price of one more ante, then stands or raises one more
// ante. The higher rank wins; equal ranks return every stake once. A win pays the ante even money,
// a raise even money too, and a traded card's stake comes back. The perfect-match bet is judged on
// the card held at the end against both dealer cards: both the very card 100, both its rank 30,
// one the very card 10, one its rank 3 to 1. Six decks are kept from hand to hand and renewed at a
// deal that finds 99 cards or fewer, so the very card can lie twice in the dealer's hand.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, perfectMatch)
//                     takes the ante, then the perfect-match bet; draws the player's card, then the
//                     dealer's first and second. Answers PokerWarDealResponse. Ignored while a hand
//                     waits.
//   RequestTrade()    takes one more ante and draws the new card (the old one is spent). Answers
//                     PokerWarTradeResponse. Only once, before the hand is settled.
//   RequestEndGame(action)
//                     Stand or Raise (Trade is no end and is ignored). A raise takes one more ante;
//                     then the main bets return in one write: 2A (+2A raised, +A traded) on a win,
//                     every stake once on a draw, nothing on a loss; then a winning perfect match
//                     returns stake + rate x stake. Answers PokerWarResultResponse.
//   RequestGetMoneyAfterWatchAds()  free chips: the standard grant alone.
// A request outside its round does nothing and answers nothing. The server checks no bankroll
// (the table does: a trade needs two antes, a raise one) and counts no statistics. Every answer is
// sent after its chips are booked.
#pragma once

#include <array>

#include "cards/card_hand_comparer.h"
#include "games/baccarat_war/house_card_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands; trade, stand or raise after the deal; stand
// or raise after a trade.
enum class PokerWarRound : int { None = 0, Dealt = 1, Traded = 2 };

enum class PokerWarAction : int { Stand = 0, Raise = 1, Trade = 2 };

enum class PokerWarPerfectMatchType : int { PerfectBothCard, BothCard, PerfectOneCard, OneCard, NoMatch };

struct PokerWarDealResponse {
  int userCard = 0;
  int dealerCard = 0;  // the dealer's first, then second, face down
  int dealerCard2 = 0;
};

struct PokerWarTradeResponse {
  int oldCard = 0;
  int newCard = 0;
};

struct PokerWarResultResponse {
  PokerWarAction action = PokerWarAction::Stand;
  CardHandCompareResult result = CardHandCompareResult::Draw;  // from the player's side
  // The main win shown: the ante, twice after a raise, plus the trade stake when traded; 0 on a
  // draw or a loss.
  Money winMoney{};
  int dealerCardCounted = 0;  // the first when strictly higher, else the second
  Money sideWin{};            // net: rate x stake, 0 when lost or not placed
  PokerWarPerfectMatchType matchType = PokerWarPerfectMatchType::NoMatch;
  int rate = 0;  // to 1; 0 when the bet lost or was not placed
  bool traded = false;
  Money mainBooked{};  // what the main bets brought the bankroll: less when its rules trim a gain
  Money sideBooked{};  // what the perfect match brought it, stake included
};

using PokerWarListener = ServerListener<PokerWarDealResponse, PokerWarTradeResponse, PokerWarResultResponse>;

class PokerWarServer final : public HouseCardServerOf<PokerWarListener, PokerWarRound> {
 public:
  static constexpr int kDecks = 6;
  static constexpr int kRenewAtMost = 99;
  // To 1, by PokerWarPerfectMatchType; NoMatch loses.
  static constexpr std::array<int, 5> kMatchPays = {100, 30, 10, 3, 0};

  PokerWarServer(engine::World& world, PokerWarListener& client);

  void RequestStartGame(const Money& betMoney, const Money& perfectMatchMoney);
  void RequestTrade();
  void RequestEndGame(PokerWarAction action);

  const Money& PerfectMatchMoney() const { return perfectMatchMoney_; }
  int UserCard() const { return userCardId_; }

  static PokerWarPerfectMatchType MatchOf(int userCard, int dealerCard, int dealerCard2);
  static int RateOf(PokerWarPerfectMatchType type) { return kMatchPays[static_cast<size_t>(type)]; }
  // The dealer card that counts: the first when its rank is strictly higher, else the second.
  static int CountedDealerCard(int dealerCard, int dealerCard2);

 private:
  Money perfectMatchMoney_;
  int userCardId_ = 0;
  int dealerCardId_ = 0;
  int dealerCardId2_ = 0;
};

}  // namespace baize
