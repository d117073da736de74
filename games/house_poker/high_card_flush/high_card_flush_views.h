// The card, chip and pay-table views of the High Card Flush table, on the house poker views:
// seven closed cards a side, fanned so each shows its index, the dealer's turned only at the
// raise, a hand lit by its flush (or by its straight flush for that bet); the ante, flush,
// straight-flush and three raise spots; and the pay table of the two side bets.
#pragma once

#include <vector>

#include "cards/high_card_flush_hand_ranker.h"
#include "engine/routine.h"
#include "games/house_poker/closed_row_card_view.h"
#include "games/house_poker/closed_rows_chip_view.h"
#include "games/house_poker/value_pay_rows.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/payout_panel.h"

namespace baize {

class HighCardFlushCardView : public ClosedRowCardView {
 public:
  static constexpr int kCards = 7;
  static constexpr float kStraightGrey = 0.5F;
  static constexpr float kStraightStep = 0.25F;

  HighCardFlushCardView()
      : ClosedRowCardView(GameType::HIGH_CARD_FLUSH, {.cards = kCards, .lit = AllCards, .named = &NamedByLength}) {}

  // The player's cards grey, then the straight flush's lit one by one: the player's frame when
  // it won, the dealer's otherwise.
  engine::Routine ShowStraightFlushHand(std::vector<Card> run, bool willWin);

  // The flush's cards as a hand of no poker value, which lights them all (the other cards of its row
  // grey) and records nothing.
  static CardHand AsHand(const HighCardFlushCardHand& hand) { return CardHand(hand.HighestFlush()); }
  // The dealer's longest flush, lit as a hand of its cards (AsHand), named by its length.
  static void NamedByLength(HandRankItem& label, const CardHand& hand) {
    label.ShowHighCardFlushRank(static_cast<int>(hand.listCard.size()));
  }
};

// The pool is for the busiest hand: every spot, a side bet over every win place. A raise of n antes
// lies one ante on each of the first n raise spots.
class HighCardFlushChipController : public ClosedRowsChipView<128> {
 public:
  static constexpr const char* kFlush = "flush";
  static constexpr const char* kStraightFlush = "straightFlush";
  static constexpr const char* kRaise[] = {"raise0", "raise1", "raise2"};

  HighCardFlushChipController() : ClosedRowsChipView({kRaise[0], kRaise[1], kRaise[2]}) {}
};

// The flush bet's rows (seven cards down to three or fewer) and the straight-flush bet's (seven
// down to under three), each lit by the length the deal found: a flush of three or fewer, a
// straight flush under three, lights the losing row.
class HighCardFlushPayoutTable : public PayoutPanelController {
 public:
  using PayoutPanelController::PayoutPanelController;

  void HighlightFlush(int flushLength, bool isWin) { HighlightItem(flush_.RowOf(flushLength), isWin, false); }
  void HighlightStraightFlush(int length, bool isWin) { HighlightItem(straightFlush_.RowOf(length), isWin, false); }

 protected:
  void Start() override;

 private:
  ValuePayRows flush_;
  ValuePayRows straightFlush_;
};

}  // namespace baize
