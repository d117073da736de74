// A board-game table (hold'em, Omaha) with no view for tests and the bench: it answers every
// response at once, so with the ManualTimer whole hands play in a loop.
#pragma once

#include <functional>
#include <vector>

#include "games/ring/board_server.h"
#include "tests/games/ring/headless_table.h"

namespace baize::testing {

class HeadlessBoardTable final : public BoardListener {
 public:
  explicit HeadlessBoardTable(BoardServer& server) : server_(server) { server.SetListener(this); }
  HeadlessBoardTable(const HeadlessBoardTable&) = delete;
  HeadlessBoardTable& operator=(const HeadlessBoardTable&) = delete;

  // Called at every turn; it may act for the seat at once, or leave it to its wait.
  std::function<void(const RingTurnResponse&)> onTurn;
  // Called after every step the table answered, to look at the hand between steps.
  std::function<void()> afterStep;
  // While paused the table only records: it is closing, or the test holds it.
  bool paused = false;
  bool holdShowdown = false;

  void OnResponse(RingTurnResponse r) override {
    turns.push_back(r);
    if (onTurn) onTurn(r);
  }
  void OnResponse(RingActionResponse r) override {
    actions.push_back(r);
    Step([this] { server_.HandleNextTurn(); });
  }
  void OnResponse(RingConcludeRoundResponse r) override {
    concluded.push_back(r);
    Step([this] { server_.RequestNextRound(); });
  }
  void OnResponse(RingShowdownResponse r) override {
    showdown = r;
    if (!holdShowdown) Step([this] { server_.HandleEndGame(); });
  }
  void OnResponse(RingEndGameResponse r) override {
    end = r;
    ended = true;
    if (afterStep) afterStep();
  }
  void OnResponse(RingEmoticonResponse) override {}
  void OnResponse(RingRefillResponse) override {}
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
    turns.clear();
    actions.clear();
    concluded.clear();
    nextRounds.clear();
    runOut.clear();
    showdown = {};
    end = {};
    ended = false;
  }

  std::vector<RingTurnResponse> turns;
  std::vector<RingActionResponse> actions;
  std::vector<RingConcludeRoundResponse> concluded;
  std::vector<BoardNextRoundResponse> nextRounds;
  std::vector<BoardDealCardResponse> runOut;
  BoardStartResponse start;
  RingShowdownResponse showdown;
  RingEndGameResponse end;
  bool ended = false;

 private:
  void Step(const std::function<void()>& next) {
    if (afterStep) afterStep();
    if (!paused) next();
  }
  BoardServer& server_;
};

}  // namespace baize::testing
