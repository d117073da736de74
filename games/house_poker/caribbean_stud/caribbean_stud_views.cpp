#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"

#include <array>

#include "cards/card_hand.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_settings.h"
#include "games/house_poker/caribbean_stud/poker_stud_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

using Rows = PokerPayOutPanelController;

// The raise rows: the standard ones, the loss row a hand beaten by the dealer.
constexpr StandardPayRows kRaiseRows = StandardRowsWith({"Beaten by the dealer", "Lose"});
// A category each paying row pays, so the pays shown are read from the rule the server pays by.

}  // namespace

engine::Routine CaribbeanStudChipController::AnimAddChipWin(Money ante, Money raiseWin, bool qualified) {
  co_await HouseChipView::AnimAddChipWin(MainWins(ante, ante * 2, qualified ? 2 : 0));
  const Money beyondEven = raiseWin - ante * 2;
  if (qualified && beyondEven > 0) co_await PaySideBet(kRaise1, beyondEven);
}

PokerStudPayoutTable::PokerStudPayoutTable(float yOpen, float yClose)
    : SixCardBonusPayoutPanel(yOpen, yClose, "Raise pays", kRaiseRows) {}

void PokerStudPayoutTable::Start() {
  SixCardBonusPayoutPanel::Start();
  for (int row = 0; row < Rows::Lost; ++row) {
    if (PayoutTableItem* item = Item(static_cast<Row>(row))) {
      item->UpdateTextPayout(PayOf(PokerStudServer::RaisePayTable(), kStandardRowCategories[static_cast<size_t>(row)]));
    }
  }
}

void PokerStudPayoutTable::AddRowsAboveLoss(PayoutSection& section) {
  highCardOrBetter_ = &AddRow(section, "High card or better");
  highCardOrBetter_->UpdateTextPayout(PayOf(PokerStudServer::RaisePayTable(), CardHandRank::ONE_PAIR_RANK));
}

// A pair or a high card has no standard row: it lights the high-card-or-better row.
void PokerStudPayoutTable::HighlightHand(int handValue, bool isLoss) {
  const int hand = isLoss ? PAYOUT_PANEL_LOSE_HAND_INDEX : handValue;
  PayoutTableItem* item = GetItemStandardPoker(hand, 0);
  HighlightItem(item != nullptr ? item : highCardOrBetter_, hand != PAYOUT_PANEL_LOSE_HAND_INDEX, true);
}

PokerStudSettingPanel::PokerStudSettingPanel()
    : BaseSettingPanel({TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold},
                       {{.part = "powerPlayToggle",
                         .read = [] { return CaribbeanStudSettings::Load().powerPlay; },
                         .write = [](bool on) { CaribbeanStudSettings{.powerPlay = on}.Store(); }}}) {}

}  // namespace baize
