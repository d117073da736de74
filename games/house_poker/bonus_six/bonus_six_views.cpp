#include "games/house_poker/bonus_six/bonus_six_views.h"

#include <string>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/sprite_card.h"
#include "engine/node.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

constexpr int kPairOfSixes = CardHandRank::ONE_PAIR_RANK + 6;

constexpr StandardPayRows kFactorRows = StandardRowsWith({"Below sixes", "Lose"});

}  // namespace

HouseRowCardView::Spots BonusSixCardView::SpotsOf(const engine::Node& felt) {
  Spots spots;
  for (int i = 0; i < kCards; ++i) spots.player.push_back(&felt.Require("card" + std::to_string(i)));
  return spots;
}

void BonusSixCardView::TakeHand(const std::vector<int>& firstThree) {
  std::vector<int> six = firstThree;
  six.resize(kCards, kEmptyCardSlot);
  TakeCards(six, {});
}

std::vector<HouseRowCardView::DealStep> BonusSixCardView::DealSteps() {
  std::vector<DealStep> steps;
  for (int i = 0; i < kFirstShown; ++i) {
    steps.push_back({.row = Row::Player, .index = i, .pause = kBetweenCards});
    steps.push_back({.row = Row::Player, .index = i, .turn = true, .pause = kTurned});
  }
  return steps;
}

engine::Routine BonusSixCardView::DealCard(int index, int card) {
  SpriteCard* shown = CardAt(Row::Player, index);
  if (shown == nullptr) co_return;
  shown->SetID(card);
  co_await Deal({{.row = Row::Player, .index = index, .pause = kBetweenCards},
                 {.row = Row::Player, .index = index, .turn = true, .pause = kTurned}});
}

std::string BonusSixChipView::RebetSpot(int n) { return "rebet" + std::to_string(n); }

engine::Routine BonusSixChipView::AnimAddChipWin(const Money& ante, const Money& win, int factor) {
  co_await HouseChipView::AnimAddChipWin({{kAnte, ante}, {RebetSpot(1), ante}, {RebetSpot(2), ante}});
  if (factor >= 2) co_await StackRows(kAnte, (win / factor).Round(0), factor, kStacksPerRow, Scaled(kWinStep));
}

BonusSixPayoutTable::BonusSixPayoutTable(float yOpen, float yClose)
    : PokerPayOutPanelController(yOpen, yClose, "Pays on three antes", kFactorRows) {}

void BonusSixPayoutTable::Start() {
  PokerPayOutPanelController::Start();
  // The pays are the server's factors, read from the lowest hand of each row.
  for (const PayoutBand& band : StandardBands()) {
    if (PayoutTableItem* item = Item(static_cast<Row>(band.row)))
      item->UpdateTextPayout(BonusSixServer::Factor(band.lowest));
  }
}

void BonusSixPayoutTable::AddRowsAboveLoss(PayoutSection& section) {
  pairOfSixes_ = &AddRow(section, "Sixes or better");
  pairOfSixes_->UpdateTextPayout(BonusSixServer::Factor(kPairOfSixes));
}

void BonusSixPayoutTable::Highlight(int handValue, bool lost) {
  if (lost || handValue < kPairOfSixes) {
    HightlightItem(Item(Lost), false, true);
  } else if (handValue < CardHandRank::TWO_PAIR_RANK) {
    HightlightItem(pairOfSixes_, true, true);
  } else {
    HightlightItem(GetItemStandardPoker(handValue, 0), true, true);
  }
}

}  // namespace baize
