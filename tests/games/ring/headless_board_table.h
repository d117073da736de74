// A board-game table (hold'em, Omaha) with no view for tests and the bench: it answers every
// response at once, so with the ManualTimer whole hands play in a loop.
#pragma once

#include "games/ring/board_server.h"
#include "tests/games/ring/headless_table.h"

namespace baize::testing {

class HeadlessBoardTable final : public HeadlessRingTable<RingListenerOf<BoardCardListener>, RingStartResponse> {
 public:
  using HeadlessRingTable::OnResponse;
  explicit HeadlessBoardTable(BoardServer& server) : HeadlessRingTable(server) { server.SetListener(this); }

  void OnResponse(RingStartResponse r) override {
    Started(r);
    Step([this] { server_.HandleNextTurn(); });
  }
};

}  // namespace baize::testing
