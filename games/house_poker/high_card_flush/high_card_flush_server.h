// HighCardFlushServer: the rules of High Card Flush against the dealer.
//
// The hand. An ante, and optionally the flush bet and the straight-flush bet. Each hand is dealt
// from a fresh deck, seven cards to each side, one to the player then one to the dealer. A hand is
// worth its flush: the most cards of one suit, equal lengths read card by card from the top. The
// flush bet pays on the player's flush length (4: 2, 5: 5, 6: 75, 7: 300 to 1), the
// straight-flush bet on the player's longest straight flush (3: 7, 4: 60, 5: 100, 6: 1,000,
// 7: 8,000 to 1); both are settled at the deal. The player then raises one ante (two with a
// five-card flush, three with six or seven) or folds. The dealer qualifies with a flush of four or
// more, or a three-card flush holding a nine or better. Against a dealer who does not qualify the
// ante pays even money and the raise comes back, whatever the hands; against one who does, a win
// pays both even money, a draw returns both and a loss loses both.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, flush, straightFlush)
//                     takes the ante, the flush bet and the straight-flush bet; a winning flush
//                     bet pays stake + factor x stake, then a winning straight-flush bet the same.
//                     Answers HighCardFlushDealResponse. Ignored while a hand waits.
//   RequestRaise(n)   takes n antes (1 <= n <= the hand's highest raise, else ignored), then the
//                     ante and the raise in one write: 2 x ante + 2 x raise on a win over a
//                     qualified dealer, 2 x ante + raise against one who does not qualify, ante +
//                     raise on a draw, nothing on a loss. Answers HighCardFlushResultResponse.
//   RequestFold()     books nothing (the ante was taken at the deal, the side bets settled) and
//                     closes the hand. Answers HighCardFlushFoldResponse with the dealer's flush.
//   RequestGetMoneyAfterWatchAds()  free chips: the ante (the last bet before any hand) + the
//                     advertisement reward.
// A request outside its round does nothing and answers nothing. The server checks no bankroll,
// takes no jackpot fee and counts no statistics: the table does. Every answer is sent after its
// chips are booked.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "cards/high_card_flush_hand_ranker.h"
#include "games/house_poker/closed_rows_server.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision the player faces: none between hands, raise or fold after the deal.
enum class HighCardFlushRound : int { Entry = 0, Raise = 1 };

// Seven cards a side, all face down.
struct HighCardFlushDealResponse : ClosedRowsDeal<HighCardFlushCardHand> {
  int highestRaise = 1;  // the most antes the raise may be
  DealSideBet flushBet;
  DealSideBet straightFlushBet;
  std::vector<Card> straightFlush;  // the player's longest, whether or not it was staked; none below two
};

using HighCardFlushResultResponse = ClosedRowsResult<HighCardFlushCardHand>;
using HighCardFlushFoldResponse = ClosedRowsFold<HighCardFlushCardHand>;

using HighCardFlushListener =
    ServerListener<HighCardFlushDealResponse, HighCardFlushResultResponse, HighCardFlushFoldResponse>;

class HighCardFlushServer final : public ClosedRowsServer<HighCardFlushListener, HighCardFlushRound> {
 public:
  static constexpr int kHandCards = 7;
  static constexpr int kMaxRaise = 3;
  // The dealer's shortest qualifying flush, which must be nine high; any longer one qualifies.
  static constexpr size_t kDealerQualifyingFlush = 3;
  // To 1 from the shortest length each pays, longest first; shorter ones lose.
  static constexpr std::pair<int, int> kFlushPays[] = {{7, 300}, {6, 75}, {5, 5}, {4, 2}};
  static constexpr std::pair<int, int> kStraightFlushPays[] = {{7, 8000}, {6, 1000}, {5, 100}, {4, 60}, {3, 7}};

  HighCardFlushServer(engine::World& world, HighCardFlushListener& client);

  void RequestStartGame(const Money& betMoney, const Money& flushBetMoney, const Money& straightFlushBetMoney);
  void RequestRaise(int raiseCount);
  void RequestFold();

  int HighestRaise() const { return highestRaise_; }

  static int FlushPay(size_t length) { return PayReached(kFlushPays, static_cast<int>(length)); }
  static int StraightFlushPay(size_t length) { return PayReached(kStraightFlushPays, static_cast<int>(length)); }
  static int HighestRaiseOf(size_t flushLength) { return flushLength >= 6 ? 3 : (flushLength == 5 ? 2 : 1); }
  static bool IsDealerQualified(const HighCardFlushCardHand& dealerHand);
  static HighCardFlushCardHand HandOf(const std::vector<int>& ids);

 private:
  HighCardFlushCardHand userHand_;
  int highestRaise_ = 1;
};

}  // namespace baize
