// HouseClassPayTable: the pay table of a side bet paid by the class of the player's hole cards
// (Jubilee Draw's bonus, Three Card Hold'em's Pair): a row a class, in class order, each showing
// the multiple the server pays that class ("Lose" where it pays none), so the pays shown are the
// rule's own; below them, on a table whose second bet pays by poker hands, that bet's rows.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tablekit/payout_panel.h"

namespace baize {

struct ClassPayRows {
  const char* title;
  std::span<const char* const> names;  // a row a class, in class order
  std::span<const int> pays;           // each class's multiple, as the server pays it

  // The first class that pays `multiple`; the last row's class for a multiple no class pays.
  size_t Paying(int multiple) const;
};

class HouseClassPayTable : public PokerPayOutPanelController {
 public:
  // The class rows alone.
  HouseClassPayTable(float yOpen, float yClose, ClassPayRows classes)
      : PokerPayOutPanelController(yOpen, yClose), classes_(classes), pokerRows_(false) {}
  // The class rows above the poker rows of a second bet, under `title`.
  HouseClassPayTable(float yOpen, float yClose, ClassPayRows classes, std::string title,
                     std::span<const PayoutRowText> rows)
      : PokerPayOutPanelController(yOpen, yClose, std::move(title), rows), classes_(classes) {}

  // None past the rows.
  PayoutTableItem* ClassRow(size_t cls) const { return cls < rows_.size() ? rows_[cls] : nullptr; }
  // A class's row lit as a win or a loss: alone (the others darkened, the table at its top), or
  // beside the rows already lit.
  void LightClass(size_t cls, bool won, bool alone);

 protected:
  void Start() override;

 private:
  ClassPayRows classes_;
  bool pokerRows_ = true;
  std::vector<PayoutTableItem*> rows_;
};

}  // namespace baize
