// OmahaTableView: the Omaha table's widgets as its table routine sees them: the board table's,
// and the settings panel's choices for the next hand.
#pragma once

#include <string>

#include "games/ring/board_table_view.h"
#include "games/ring/omaha/omaha_settings.h"

namespace baize {

class OmahaTableView : public BoardTableView {
 public:
  virtual OmahaSettings ChosenSettings() const = 0;
  // A seat's label in words of the table's own: a high hand's name with its low.
  virtual void ShowHandText(int seat, const std::string& text) = 0;
};

}  // namespace baize
