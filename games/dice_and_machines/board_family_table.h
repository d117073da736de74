// BoardFamilyTable: a table of the board and race family that owns its server and its widgets (the
// kit's OwningTable, on the family's BoardTableScene or on RoundTableScene) and asks that server
// for the free chips of the not-enough-money offer.
#pragma once

#include "tablekit/owning_table.h"

namespace baize {

template <class Base, class Table, class GameServer, class GameWidgets>
class BoardFamilyTable : public OwningTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using OwningTable<Base, Table, GameServer, GameWidgets>::OwningTable;

  void RequestFreeChips() override { this->server_->RequestGetMoneyAfterWatchAds(); }
};

}  // namespace baize
