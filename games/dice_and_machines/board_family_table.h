// BoardFamilyTable: a table of the board and race family that owns its server and its widgets (the
// kit's OwningTable, on the family's BoardTableScene or on RoundTableScene) and asks that server
// for the free chips of the not-enough-money offer. It wakes by making its server, then the table's
// widgets.
#pragma once

#include "tablekit/owning_table.h"

namespace baize {

template <class Base, class Table, class GameServer, class GameWidgets>
class BoardFamilyTable : public OwningTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using OwningTable<Base, Table, GameServer, GameWidgets>::OwningTable;

  // The server first: the widgets are built with it at hand.
  void Awake() override {
    this->MakeServer();
    BuildWidgets();
  }
  virtual void BuildWidgets() = 0;
  void RequestFreeChips() override { this->server_->RequestGetMoneyAfterWatchAds(); }
};

}  // namespace baize
