// The card, chip and pay-table views of the Three Card Poker table, on the house poker views:
// three closed cards a side, the dealer's turned only at the decision and lit on the three-card
// scale; the ante, play, pair plus and six-card spots, with the ante bonus laid beside the ante
// while the ante stays; and the pay table of the ante bonus, the six-card bonus and pair plus.
#pragma once

#include <vector>

#include "cards/three_card_hand_ranker.h"
#include "engine/routine.h"
#include "games/house_poker/closed_row_card_view.h"
#include "games/house_poker/closed_rows_chip_view.h"
#include "games/house_poker/value_pay_rows.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"

namespace baize {

class ThreeCardPokerCardView : public ClosedRowCardView {
 public:
  static constexpr int kCards = 3;

  ThreeCardPokerCardView()
      : ClosedRowCardView(GameType::THREE_CARD_POKER, {.cards = kCards, .lit = &Lit, .named = &Named}) {}

  // A hand lights its deciding cards on the three-card scale.
  static std::vector<Card> Lit(const CardHand& hand) {
    return ThreeCardPokerHandRanker::GetHighestCards(hand.listCard, hand);
  }
  // The dealer's hand named on the three-card scale.
  static void Named(HandRankItem& label, const CardHand& hand) {
    label.ShowPokerHandRank(hand.handRank, GameType::THREE_CARD_POKER, false, true);
  }
};

// The pool is for the busiest hand: every spot, pair plus over every win place, the ante bonus and the
// jackpot.
class ThreeCardPokerChipController : public ClosedRowsChipView<128> {
 public:
  static constexpr const char* kPlay = "play";
  static constexpr const char* kPairPlus = "pairPlus";
  static constexpr float kBonusToPlayer = 0.6F;  // the ante bonus home, seconds at speed 1

  ThreeCardPokerChipController() : ClosedRowsChipView({kPlay}) {}
  // The ante and the play bet: a hand that neither won nor drew sends both to the dealer first;
  // then each net win flies beside its spot.
  engine::Routine AnimAddChipWin(Money anteWin, Money playWin, bool isDraw);
};

// The ante bonus rows (fixed: 5, 4 and 1 to 1 on the ante), then the six-card bonus and pair
// plus of the kit's side-bet tables, whose pays follow the settings.
class ThreeCardPokerPayoutTable : public ThreeCardBonusPayoutTable {
 public:
  enum AnteRow { StraightFlushBonus, ThreeOfKindBonus, StraightBonus, kAnteRows };

  using ThreeCardBonusPayoutTable::ThreeCardBonusPayoutTable;

  // The ante bonus row of the player's three-card value, and its pair plus row when asked.
  void LightDealRows(int threeCardValue, bool willShowPairPlus);
  PayoutTableItem* AnteBonusItem(AnteRow row) const { return ante_.Row(row); }

 protected:
  void AddMainRows() override;

 private:
  ValuePayRows ante_;
};

}  // namespace baize
