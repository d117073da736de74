/*
 * Builds the side-bet rows under a table's main rows, fills in their pays and lights the row of a
 * settled hand. Start makes the rows and keeps pointers to them, indexed by the row enums; the
 * category lists, row texts and bands here all rely on that same order. Pays arrive through the
 * settings panel's callbacks, which FollowSettings sets.
 */
#include "tablekit/side_bet_payout_panels.h"

#include "tablekit/setting_panel.h"

namespace baize {

namespace {

// The pay-table category of each paying row, in row order.
constexpr int kSixCategories[] = {1900, 900, 800, 700, 600, 500, 400, 300};
// Must stay in ThreeRow order without Loss3, since ShowPays pairs category i with row i.
constexpr int kThreeCategories[] = {900, 800, 700, 500, 400, 100};

constexpr PayoutRowText kSixRowTexts[] = {
    {"Super royal", ""}, {"Royal flush", ""}, {"Straight flush", ""},  {"Four of a kind", ""},      {"Full house", ""},
    {"Flush", ""},       {"Straight", ""},    {"Three of a kind", ""}, {"Two pair or less", "Lose"}};
constexpr PayoutRowText kThreeRowTexts[] = {{"Suited A-K-Q", ""}, {"Straight flush", ""}, {"Three of a kind", ""},
                                            {"Straight", ""},     {"Flush", ""},          {"Pair", ""},
                                            {"High card", "Lose"}};

// The row array is one longer than the categories because its last row is the loss row, which is
// never written here and so keeps "Lose". Rows are null until Start has made them, and those are
// skipped.
template <size_t N>
void ShowPays(PayoutTableItem* const (&rows)[N + 1], const int (&categories)[N], PayTable table) {
  for (size_t i = 0; i < N; ++i) {
    if (rows[i] != nullptr) rows[i]->UpdateTextPayout(PayOut(table, categories[i]));
  }
}

}  // namespace

std::span<const PayoutBand> SixCardBonusPayoutPanel::SixCardBands() {
  // Static because the returned span only points at the array. The INT_MIN band takes every value
  // under 300, so 250 lands on Loss6 and each hand has a row.
  static constexpr PayoutBand kBands[] = {{1900, SuperRoyal}, {900, Royal},        {800, StraightFlush6},
                                          {700, FourOfKind6}, {600, FullHouse6},   {500, Flush6},
                                          {400, Straight6},   {300, ThreeOfKind6}, {INT_MIN, Loss6}};
  return kBands;
}

std::span<const PayoutBand> ThreeCardBonusPayoutTable::ThreeCardBands() {
  // No band catches values under 100, so a high card finds no row and GetItemThreeCard returns
  // null.
  static constexpr PayoutBand kBands[] = {{900, MiniRoyal}, {800, StraightFlush3}, {700, ThreeOfKind3},
                                          {500, Straight3}, {400, Flush3},         {100, Pair3}};
  return kBands;
}

void SixCardBonusPayoutPanel::Start() {
  // The base class goes first so that the main rows stand above this section.
  PokerPayOutPanelController::Start();
  PayoutSection& section = AddSection("Six-card bonus");
  for (int row = 0; row < kSixRows; ++row)
    six_[row] = &AddRow(section, kSixRowTexts[row].rank, kSixRowTexts[row].payout);
}

PayoutTableItem* SixCardBonusPayoutPanel::GetItemSixCard(int handValue) const {
  // The row needs no check here, as the bands cover every int; the item itself is still null
  // before Start.
  return six_[RowOfValue(SixCardBands(), handValue)];
}

void SixCardBonusPayoutPanel::HighlightSixCard(int handValue, bool isWin) {
  if (PayoutTableItem* item = GetItemSixCard(handValue)) item->Highlight(isWin);
  ScrollToBottom();
}

void SixCardBonusPayoutPanel::UpdatePayoutSixCard(PayTable table) {
  ShowPays<std::size(kSixCategories)>(six_, kSixCategories, table);
}

void SixCardBonusPayoutPanel::FollowSettings(BaseSettingPanel& settings) {
  // The callback captures this panel, so the panel must be alive whenever the settings call it.
  // Following the same settings from another panel replaces the callback.
  settings.onSixCardTable = [this](PayTable table) { UpdatePayoutSixCard(table); };
}

void ThreeCardBonusPayoutTable::Start() {
  SixCardBonusPayoutPanel::Start();
  PayoutSection& section = AddSection("Three-card bonus");
  for (int row = 0; row < kThreeRows; ++row) {
    three_[row] = &AddRow(section, kThreeRowTexts[row].rank, kThreeRowTexts[row].payout);
  }
}

PayoutTableItem* ThreeCardBonusPayoutTable::GetItemThreeCard(int handValue) const {
  const int row = RowOfValue(ThreeCardBands(), handValue);
  return row >= 0 ? three_[row] : nullptr;
}

void ThreeCardBonusPayoutTable::HighlightThreeCard(int handValue) {
  PayoutTableItem* item = GetItemThreeCard(handValue);
  // A null item means less than a pair: the loss row is lit instead, and as not won.
  HighlightItem(item != nullptr ? item : three_[Loss3], item != nullptr, false);
  ScrollTo(kThreeCardLabelScrollPos);
}

void ThreeCardBonusPayoutTable::UpdatePayOutThreeCard(PayTable table) {
  ShowPays<std::size(kThreeCategories)>(three_, kThreeCategories, table);
}

void ThreeCardBonusPayoutTable::FollowSettings(BaseSettingPanel& settings) {
  SixCardBonusPayoutPanel::FollowSettings(settings);
  settings.onThreeCardTable = [this](PayTable table) { UpdatePayOutThreeCard(table); };
}

}  // namespace baize
