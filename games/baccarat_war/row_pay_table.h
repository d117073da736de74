// RowPayTable: the pay table of a simple card game against the house, one titled section whose
// rows are data (a name and its pay), each lit by its place in the list.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "tablekit/payout_panel.h"

namespace baize {

class RowPayTable : public PayoutPanelController {
 public:
  struct Row {
    std::string name;
    std::string pays;
  };

  RowPayTable(float yOpen, float yClose, std::string title, std::vector<Row> rows)
      : PayoutPanelController(yOpen, yClose), title_(std::move(title)), rows_(std::move(rows)) {}

  // "5 to 1".
  static std::string ToOne(int pays) { return std::to_string(pays) + " to 1"; }

  // The row at that place; none before the table has started or past its rows.
  PayoutTableItem* Item(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  // One row lit at a time: each step of the hand takes the light from the one before.
  void Light(size_t index, bool isWin) { HighlightItem(Item(index), isWin, true); }
  // The same by a game's enum of its rows, in their order.
  template <class Row>
    requires std::is_enum_v<Row>
  void Light(Row row, bool isWin) {
    Light(static_cast<size_t>(row), isWin);
  }

 protected:
  void Start() override;

 private:
  std::string title_;
  std::vector<Row> rows_;
  std::vector<PayoutTableItem*> items_;
};

}  // namespace baize
