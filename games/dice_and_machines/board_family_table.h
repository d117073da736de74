// BoardFamilyTable: a table of the board and race family, on the family's BoardTableScene or on
// RoundTableScene: the kit's ServerFirstTable, which owns the server and the widgets, makes the
// server as the table wakes, then the table's widgets, and asks that server for the free chips.
#pragma once

#include "tablekit/owning_table.h"

namespace baize {

template <class Base, class Table, class GameServer, class GameWidgets>
class BoardFamilyTable : public ServerFirstTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using ServerFirstTable<Base, Table, GameServer, GameWidgets>::ServerFirstTable;
};

}  // namespace baize
