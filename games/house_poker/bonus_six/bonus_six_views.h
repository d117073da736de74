// The card, chip and pay-table views of the Bonus Six table, on the house poker views: the
// player's six in one row, shown one by one (three at the deal, one a re-bet, the sixth when
// bought); the ante with both re-bets beside it, the insurance and the sixth card's spot; and the
// factors on three antes, a pair of sixes or better above the loss row.
#pragma once

#include "engine/routine.h"
#include "games/house_poker/street_card_view.h"
#include "games/house_poker/win_stack_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/payout_panel.h"

namespace baize {

// The first three dealt and turned one by one; a later card takes its face, flies to its place
// and turns. No bonus lights among the six; all six are made before the first hand.
inline constexpr float kBonusSixBetweenCards = 0.45F;  // from a card's deal to its turn, and to the next
inline constexpr HouseRowCardView::DealStep kBonusSixDeal[] = {
    {.index = 0, .pause = kBonusSixBetweenCards}, {.index = 0, .turn = true, .pause = 0.1F},
    {.index = 1, .pause = kBonusSixBetweenCards}, {.index = 1, .turn = true, .pause = 0.1F},
    {.index = 2, .pause = kBonusSixBetweenCards}, {.index = 2, .turn = true, .pause = 0.1F}};
inline constexpr StreetRow kBonusSixRow{.game = GameType::BONUS_SIX,
                                        .cards = 6,
                                        .prewarm = 6,
                                        .deal = kBonusSixDeal,
                                        .toTurn = kBonusSixBetweenCards,
                                        .turned = 0.1F};
using BonusSixCardView = StreetRowView<kBonusSixRow>;

// Enough chips for the busiest hand: every spot, its win beside it, the rows of the win and the
// jackpot.
class BonusSixChipView : public WinStackChipView<140> {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kInsurance = "insurance";
  static constexpr const char* kBuy = "buy";
  static constexpr const char* kRebets[] = {"rebet1", "rebet2"};  // the first re-bet's, then the second's
};

// The factors on three antes, read from the rule the server pays by: the standard rows royal to
// two pair, then a pair of sixes or better above the loss row.
MainPayRows BonusSixPays();

}  // namespace baize
