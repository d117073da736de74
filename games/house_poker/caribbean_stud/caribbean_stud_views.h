// The card, chip and pay-table views of the Caribbean Stud table, on the house poker views: five
// closed cards a side, the dealer's first up; the ante, two raise spots of one ante each, power
// play and the six-card bonus; and the raise pays above the six-card pays.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "games/house_poker/closed_row_card_view.h"
#include "games/house_poker/closed_rows_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {

// The dealer's first card is dealt up and stands in the six-card bonus.
class CaribbeanStudCardView : public ClosedRowCardView {
 public:
  static constexpr int kCards = 5;

  CaribbeanStudCardView()
      : ClosedRowCardView(GameType::CARIBEAN_POKER,
                          {.cards = kCards,
                           .pauses = {.betweenCards = 0.1F, .afterPlayer = 0.2F, .afterDealer = 0.3F},
                           .turnGap = 0.1F,
                           .dealerFirstUp = true}) {}
};

// The pool is for the busiest hand: every spot, a raise win over every win place and the jackpot.
class CaribbeanStudChipController : public ClosedRowsChipView<128> {
 public:
  static constexpr const char* kRaise0 = "raise0";  // the raise of twice the ante stands as two stacks
  static constexpr const char* kRaise1 = "raise1";
  static constexpr const char* kPowerPlay = "powerPlay";

  CaribbeanStudChipController() : ClosedRowsChipView({kRaise0, kRaise1}) {}
  // The ante's win, one ante beside each raise stack, and what the raise wins beyond even money as
  // stacks of one ante over the win places. Against a dealer who does not qualify only the ante's.
  engine::Routine AnimAddChipWin(Money ante, Money raiseWin, bool qualified);
};

// The raise pays by the player's hand (a pair or high card in the high-card-or-better row, over
// the loss row), then the six-card bonus pays of the table the settings choose.
class PokerStudPayoutTable : public SixCardBonusPayoutPanel {
 public:
  PokerStudPayoutTable(float yOpen, float yClose);

  PayoutTableItem* HighCardOrBetter() const { return ExtraItem(0); }
};

}  // namespace baize
