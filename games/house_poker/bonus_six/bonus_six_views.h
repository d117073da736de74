// The card, chip and pay-table views of the Bonus Six table, on the house poker views: the
// player's six in one row, shown one by one (three at the deal, one a re-bet, the sixth when
// bought); the ante with both re-bets beside it, the insurance and the sixth card's spot; and the
// factors on three antes, a pair of sixes or better above the loss row.
#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "games/house_poker/street_card_view.h"
#include "games/house_poker/win_stack_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/payout_panel.h"

namespace baize {

class BonusSixCardView : public StreetCardView {
 public:
  static constexpr int kCards = 6;
  static constexpr int kFirstShown = 3;
  static constexpr float kBetweenCards = 0.45F;  // from a card's deal to its turn, and to the next
  static constexpr float kTurned = 0.1F;

  // No bonus lights among the six; all six are made before the first hand.
  BonusSixCardView() : StreetCardView(GameType::BONUS_SIX, 0, kTimeCardMove, kCards) {}

  // The first three dealt and turned one by one.
  static std::vector<DealStep> DealSteps();
  // The card of that place (3, 4 or 5) takes its face, flies to its place and turns.
  engine::Routine DealCard(int index, int card) { return ShowStreetCard(index, card, kBetweenCards, kTurned); }
};

// Enough chips for the busiest hand: every spot, its win beside it, the rows of the win and the
// jackpot.
class BonusSixChipView : public WinStackChipView<140> {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kInsurance = "insurance";
  static constexpr const char* kBuy = "buy";
  static constexpr int kRebets = 2;
  static constexpr int kStacksPerRow = 3;

  // The spot of re-bet n (1 or 2).
  static std::string RebetSpot(int n);
};

// The factors on three antes, read from the rule the server pays by: the standard rows royal to
// two pair, then a pair of sixes or better above the loss row.
MainPayRows BonusSixPays();

}  // namespace baize
