/*
 * Looks up, builds and lights the class rows of a pay table, which are added in class order so
 * that a class index is also its row's index.
 */
#include "games/house_poker/house_class_pay_table.h"

namespace baize {

size_t ClassPayRows::Paying(int multiple) const {
  for (size_t cls = 0; cls < pays.size(); ++cls) {
    // A multiple of 0 skips the match, so it gets the last class rather than the first one that
    // pays nothing.
    if (multiple > 0 && pays[cls] == multiple) return cls;
  }
  return names.size() - 1;
}

void HouseClassPayTable::LightClass(size_t cls, bool won, bool alone) {
  HighlightItem(ClassRow(cls), won, alone);
  if (alone) ScrollToTop();
}

void HouseClassPayTable::Start() {
  // Not the poker base's start: the class rows come first, on top.
  PayoutPanelController::Start();
  PayoutSection& section = AddSection(classes_.title);
  rows_.clear();
  for (size_t cls = 0; cls < classes_.names.size(); ++cls) {
    // A class without a pay entry counts as 0 and reads "Lose".
    const int pays = cls < classes_.pays.size() ? classes_.pays[cls] : 0;
    PayoutTableItem& row = AddRow(section, classes_.names[cls], pays > 0 ? "" : "Lose");
    if (pays > 0) row.UpdateTextPayout(pays);
    rows_.push_back(&row);
  }
  if (pokerRows_) AddItemPoker();
}

}  // namespace baize
