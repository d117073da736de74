// PokerStudServer: the rules of Caribbean Stud against the dealer.
//
// The hand. An ante and optionally a six-card bonus and a power-play stake. The player gets five
// cards, then the dealer five, the dealer's first face up. The six-card bonus is the best five of
// the player's five with the dealer's up card, settled at the deal. The player then raises twice
// the ante or folds. The dealer qualifies with a pair or better, or with an ace and a king. Against
// a dealer who does not qualify the ante wins even money and the raise comes back, whatever the
// player holds. Against a qualified dealer a win pays the ante even money and the raise by the
// player's hand (RaisePayTable); a draw returns both; a loss loses both. Power play pays 6 to 1 on
// a win over a dealer holding a pair or better, comes back on a draw with such a dealer, and is
// lost otherwise, and on a fold.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestDealCard(ante, sixCard, powerPlay)
//                     takes the three stakes in one write; a winning six-card bonus pays
//                     stake + factor x stake at once; from then until the decision
//                     GetPokerJackpotType gives the class of the player's five: the table books
//                     it there. Answers PokerStudDealResponse. Ignored while a hand waits.
//   RequestBet()      the raise: takes 2 x ante; then 4 x ante against a dealer who does not
//                     qualify; on a win 2 x ante, then 2 x ante x (factor + 1), then 7 x power
//                     play over a dealer's pair; on a draw 3 x ante, then the power play back over
//                     a dealer's pair; on a loss nothing. Answers PokerStudResultResponse.
//   RequestFold()     ends the hand, booking nothing (the six-card bonus was settled at the
//                     deal); answers PokerStudFoldResponse. A late raise is then ignored.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the ante (the last bet before any hand)
//                     + the advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/hand_strength.h"
#include "cards/side_bets.h"
#include "games/house_poker/closed_rows_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, the raise or the fold after the deal.
enum class PokerStudRound : int { Entry = 0, Raise = 1 };

// Five cards a side, the dealer's first face up.
struct PokerStudDealResponse : ClosedRowsDeal<> {
  SixCardBonusResult sixCard;  // empty without a stake
  Money sixCardStake;
};

// The settlement of a raise (two antes): against a dealer who does not qualify it reads as a win,
// the ante's alone.
struct PokerStudResultResponse : ClosedRowsResult<> {
  Money powerPlayStake;
  Money powerPlayWinMoney;  // 7 x stake paid, 0 returned, -stake lost
};
using PokerStudFoldResponse = ClosedRowsFold<>;  // for showing the dealer's cards after the fold

using PokerStudListener = ServerListener<PokerStudDealResponse, PokerStudResultResponse, PokerStudFoldResponse>;

class PokerStudServer final : public ClosedRowsServer<PokerStudListener, PokerStudRound> {
 public:
  static constexpr int kPowerPlayMultiple = 6;  // 7 x stake credited, stake included
  // Below a pair the dealer qualifies holding both: an ace and a king.
  static constexpr std::array<int, 2> kQualifyingHighCards = {CardRankNumber::Ace, CardRankNumber::King};

  PokerStudServer(engine::World& world, PokerStudListener& client);

  void RequestDealCard(const Money& anteMoney, const Money& sixCardMoney, const Money& powerPlayMoney);
  void RequestBet();
  void RequestFold();

  const Money& GetCurrentPowerPlayBet() const { return powerPlayMoney_; }

  // The dealer's five do not qualify: less than a pair, and not both an ace and a king.
  static bool IsNotQualified(std::span<const int> five);
  // The raise's pay, to 1, by the player's hand: a pair or high card 1, two pair 2 .. royal 100.
  static PayTable RaisePayTable();

 private:
  PokerStudResultResponse Settle();
  Money SettlePowerPlay(CardHandCompareResult result, bool dealerPair);

  Money powerPlayMoney_;
};

}  // namespace baize
