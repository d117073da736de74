/*
 * Turns the row data into widgets at start, keeping their order for lookup.
 */
#include "games/baccarat_war/row_pay_table.h"

namespace baize {

void RowPayTable::Start() {
  PayoutPanelController::Start();
  PayoutSection& section = AddSection(title_);
  for (const Row& row : rows_) items_.push_back(&AddRow(section, row.name, row.pays));
}

}  // namespace baize
