// OmahaTableView: the Omaha table's widgets as its table routine sees them: the board table's,
// the settings panel's choices for the next hand, and what Omaha shows of its own: the user's
// best high marked between rounds with its low in a panel, a folded user's cards kept greyed
// until the next board, and each paid record's winner in turn, a low by its digits.
#pragma once

#include <string>
#include <vector>

#include "games/ring/board_table_view.h"
#include "games/ring/omaha/omaha_settings.h"

namespace baize {

class OmahaTableView : public BoardTableViewOf<OmahaSettings> {
 public:
  // Before a round's board: the user's cards and the board in their plain look, marks gone.
  virtual void ResetUsersCards() = 0;
  // The cards of the user's best high marked among its own and the board's.
  virtual void MarkUsersHigh(const std::vector<int>& cards) = 0;
  // The user's best low listed beside its seat; ResetLowPanel takes it away.
  virtual void ShowUsersLow(const CardHand& low) = 0;
  virtual void ResetLowPanel() = 0;

  // Before each record: every seat back from the winner's looks, every low's digits gone.
  virtual void ResetWinners() = 0;
  // Every card back to its plain look, before a winner's are lit.
  virtual void ResetCardLooks() = 0;
  // A low's digits at its winner's seat: "Low Hand 75321".
  virtual void ShowLowHand(int seat, const std::string& digits) = 0;
};

}  // namespace baize
