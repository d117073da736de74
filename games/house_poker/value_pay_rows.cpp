/*
 * Fills a pay table section and keeps each row with its lowest value, so that RowOf can find the
 * row to light.
 */
#include "games/house_poker/value_pay_rows.h"

namespace baize {

void ValuePayRows::Add(PayoutPanelController& panel, const std::string& title, const std::vector<ValuePayRow>& rows,
                       const std::string& loss) {
  PayoutSection& section = panel.AddSection(title);
  for (const ValuePayRow& row : rows) {
    PayoutTableItem& item = panel.AddRow(section, row.rank, row.payText);
    if (row.payText.empty()) item.UpdateTextPayout(row.pays);
    rows_.emplace_back(row.lowest, &item);
  }
  if (!loss.empty()) loss_ = &panel.AddRow(section, loss, "Lose");
}

void ValuePayRows::Add(PayoutPanelController& panel, const std::string& title, std::span<const char* const> ranks,
                       PayTable pays, const std::string& loss) {
  std::vector<ValuePayRow> rows;
  // The shorter list sets the number of rows.
  for (size_t i = 0; i < ranks.size() && i < pays.size(); ++i)
    rows.push_back({ranks[i], pays[i].first, pays[i].second});
  Add(panel, title, rows, loss);
}

PayoutTableItem* ValuePayRows::RowOf(int value) const {
  // The first match wins, so rows must be added best first: with 900, 800 and 700, a value of 850
  // stops at 800; in reverse order 700 would take it.
  for (const auto& [lowest, item] : rows_) {
    if (value >= lowest) return item;
  }
  return loss_;
}

}  // namespace baize
