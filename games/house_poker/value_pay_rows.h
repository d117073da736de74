// ValuePayRows: a section of a pay table whose rows each pay from a lowest value on (a hand's value
// on the game's scale, a flush's length), best first, with the bet's losing row below them where it
// has one. A value lights the first row it reaches, else the losing row.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cards/side_bets.h"
#include "tablekit/payout_panel.h"

namespace baize {

// A paying row: its hand, the lowest value it pays, and its pay to 1 (written as `payText` where
// that is given, for a pay that is no whole number).
struct ValuePayRow {
  std::string rank;
  int lowest = 0;
  int pays = 0;
  std::string payText{};
};

class ValuePayRows {
 public:
  // The rows added to `panel` under `title`, then the losing row named `loss` where given.
  void Add(PayoutPanelController& panel, const std::string& title, const std::vector<ValuePayRow>& rows,
           const std::string& loss = {});
  // The same for rows whose pays are a server's table of lowest values and pays, best first, each
  // named by the rank at its place.
  void Add(PayoutPanelController& panel, const std::string& title, std::span<const char* const> ranks, PayTable pays,
           const std::string& loss = {});
  // The row `value` reaches: the first whose lowest it is at or above, else the losing row (none
  // without one).
  PayoutTableItem* RowOf(int value) const;
  // The paying row at `index`, best first; none past the last.
  PayoutTableItem* Row(size_t index) const { return index < rows_.size() ? rows_[index].second : nullptr; }

 private:
  std::vector<std::pair<int, PayoutTableItem*>> rows_;
  PayoutTableItem* loss_ = nullptr;
};

}  // namespace baize
