// OmahaTableView: the Omaha table's widgets as its table routine sees them: the board table's,
// and the settings panel's choices for the next hand.
#pragma once

#include "games/ring/board_table_view.h"
#include "games/ring/omaha/omaha_settings.h"

namespace baize {

class OmahaTableView : public BoardTableView {
 public:
  virtual OmahaSettings ChosenSettings() const = 0;
};

}  // namespace baize
