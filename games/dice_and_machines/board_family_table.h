// BoardFamilyTable: a table of the board and race family, on the family's BoardTableScene or on
// RoundTableScene: the kit's ServerFirstTable, which owns the server and the widgets, makes the
// server as the table wakes, then the table's widgets, and asks that server for the free chips.
//
// BoardSceneTable: a board table whose server settles the whole board in one answer, a
// BoardSettlement of the answer's spots. The start sends the staked spots in the order the board
// walks them; the table hears the answer, holds back what it credited, and plays it (PlayAnswer).
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "games/dice_and_machines/board_server.h"
#include "games/dice_and_machines/board_table_scene.h"
#include "tablekit/owning_table.h"
#include "tablekit/server_listener.h"

namespace baize {

template <class Base, class Table, class GameServer, class GameWidgets>
class BoardFamilyTable : public ServerFirstTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using ServerFirstTable<Base, Table, GameServer, GameWidgets>::ServerFirstTable;
};

template <class Table, class GameServer, class GameWidgets, class Answer>
class BoardSceneTable : public BoardFamilyTable<BoardTableScene, Table, GameServer, GameWidgets>,
                        public ServerListener<Answer> {
 public:
  using Slot = typename Answer::Slot;

  void OnResponse(Answer answer) override {
    this->HoldBackCredited();
    this->StartRoutine(PlayAnswer(std::move(answer)));
  }

 protected:
  using BoardFamilyTable<BoardTableScene, Table, GameServer, GameWidgets>::BoardFamilyTable;

  void RequestStart(std::span<const Money> stakes) override {
    std::vector<BoardStakeOf<Slot>> board;
    for (const int spot : this->Flow().StakeOrder())
      board.push_back({static_cast<Slot>(spot), stakes[static_cast<size_t>(spot)]});
    this->server_->RequestStartGame(board);
  }
  // The answer's play-back, which starts as it arrives and ends the round (EndRound).
  virtual engine::Routine PlayAnswer(Answer answer) = 0;
};

}  // namespace baize
