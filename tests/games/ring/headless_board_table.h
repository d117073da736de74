// A board-game table (hold'em, Omaha) with no view for tests and the bench: it answers every
// response at once, so with the ManualTimer whole hands play in a loop.
#pragma once

#include <vector>

#include "games/ring/board_server.h"
#include "tests/games/ring/headless_table.h"

namespace baize::testing {

class HeadlessBoardTable final : public HeadlessRingTable<BoardListener> {
 public:
  using HeadlessRingTable::OnResponse;
  explicit HeadlessBoardTable(BoardServer& server) : HeadlessRingTable(server) { server.SetListener(this); }

  void OnResponse(BoardStartResponse r) override {
    start = r;
    ended = false;
    Step([this] { server_.HandleNextTurn(); });
  }
  void OnResponse(BoardNextRoundResponse r) override {
    nextRounds.push_back(r);
    Step([this] { server_.HandleNextTurn(); });
  }
  void OnResponse(BoardDealCardResponse r) override {
    runOut.push_back(r);
    Step([this] { server_.HandleDealCardDone(); });
  }

  void Clear() {
    ClearRing();
    nextRounds.clear();
    runOut.clear();
  }

  std::vector<BoardNextRoundResponse> nextRounds;
  std::vector<BoardDealCardResponse> runOut;
  BoardStartResponse start;
};

}  // namespace baize::testing
