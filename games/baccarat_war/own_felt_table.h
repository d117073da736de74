// OwnFeltTable: a table of this family that lays out its own felt and frame rather than the
// closed-hand tables' (Baccarat on RoundTableScene, Hi-Lo on HouseTableScene). On the kit's
// ServerFirstTable (the server made as the table wakes, then the widgets built; the free chips
// asked of that server) it hands the base table the frame's money panel with the server and the
// chips it asks, and plays an answer the server gave inside its request (PlayAnswer).
//
// How to use it: a table derives OwnFeltTable<Base, Table, Server, Widgets> where it would derive
// OwningTable, and its BuildWidgets builds the felt and frame, calls SetFrame, then registers the
// widgets that follow the speed or reset each hand.
#pragma once

#include <string>
#include <utility>

#include "engine/routine.h"
#include "tablekit/owning_table.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

class JackpotChips;

template <class Base, class Table, class GameServer, class GameWidgets>
class OwnFeltTable : public ServerFirstTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using ServerFirstTable<Base, Table, GameServer, GameWidgets>::ServerFirstTable;

  // An answer the server gave inside its request: what it credited is held back for the show, and
  // the show started (under that name, when given).
  void PlayAnswer(engine::Routine show, std::string name = {}) {
    this->HoldBackCredited();
    this->StartRoutine(std::move(show), std::move(name));
  }
  // The server and the chips the base table asks (none where the table pays its own), and the
  // frame's money panel.
  void SetFrame(const TableFrame& frame, JackpotChips* chips) {
    this->SetController(this->server_.get(), chips, nullptr);
    this->SetUserMoneyPanel(frame.money);
  }
};

}  // namespace baize
