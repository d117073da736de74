/*
 * Lights the player's straight flush card by card and fills both sections of the pay table from
 * the server's own constants, so the odds shown are those it settles by.
 */
#include "games/house_poker/high_card_flush/high_card_flush_views.h"

#include <iterator>

#include "games/house_poker/high_card_flush/high_card_flush_server.h"

namespace baize {

namespace {

// The lengths the side bets pay, longest first, as the server's pay tables list them.
constexpr const char* kLengths[] = {"7 cards", "6 cards", "5 cards", "4 cards", "3 cards"};
// Checked against the longer table: the straight-flush bet pays five lengths, the flush bet four,
// 7 down to 4.
static_assert(std::size(kLengths) == std::size(HighCardFlushServer::kStraightFlushPays));

}  // namespace

// The run is taken by value because the coroutine still reads it after suspending. Three cards
// take 0.5 + 3 x 0.25 = 1.25, times speed_.
engine::Routine HighCardFlushCardView::ShowStraightFlushHand(std::vector<Card> run, bool willWin) {
  FadeOutUserCard();
  co_await engine::Seconds(kStraightGrey * speed_);
  for (const Card& card : run) {
    for (SpriteCard* shown : Cards(Row::Player)) {
      if (shown->ID() == card.ID()) shown->DoHighlightEffect(willWin);
    }
    co_await engine::Seconds(kStraightStep * speed_);
  }
}

void HighCardFlushPayoutTable::Start() {
  PayoutPanelController::Start();
  flush_.Add(*this, "Flush bet", kLengths, HighCardFlushServer::kFlushPays, "3 cards or fewer");
  straightFlush_.Add(*this, "Straight flush bet", kLengths, HighCardFlushServer::kStraightFlushPays, "Under 3 cards");
}

}  // namespace baize
