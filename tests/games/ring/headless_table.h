// A ring table with no view for tests and the bench: it answers every response at once, and its
// timer runs the one pending wait on demand, so whole hands play in a loop. The stud table here;
// the board games' in headless_board_table.h.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "games/ring/ring_timer.h"
#include "games/ring/stud5/stud5_server.h"

namespace baize::testing {

class ManualTimer final : public RingTimer {
 public:
  void Start(double seconds, std::function<void()> fn) override {
    due_ = now_ + seconds;
    fn_ = std::move(fn);
    pending_ = true;
  }
  void Stop() override {
    pending_ = false;
    fn_ = nullptr;
  }
  bool Pending() const override { return pending_; }
  double Now() const { return now_; }
  double Due() const { return due_; }

  // Runs the pending wait at its time; false when none is pending.
  bool Fire() {
    if (!pending_) return false;
    now_ = due_;
    pending_ = false;
    std::function<void()> fn = std::move(fn_);
    fn();
    return true;
  }
  // Lets the seconds pass, running each wait that falls due within them.
  void Advance(double seconds) {
    const double until = now_ + seconds;
    while (pending_ && due_ <= until + 1e-9) Fire();
    now_ = until;
  }

 private:
  std::function<void()> fn_;
  double now_ = 0;
  double due_ = 0;
  bool pending_ = false;
};

// The requests of an action for a seat; false when the server refused it.
inline bool RequestAction(RingServer& server, int seat, RingAction action, const Money& amount = 0) {
  switch (action) {
    case RingAction::CHECK: return server.RequestCheck(seat);
    case RingAction::CALL: return server.RequestCall(seat);
    case RingAction::BET: return server.RequestBet(seat, amount);
    case RingAction::RAISE: return server.RequestRaise(seat, amount);
    case RingAction::ALL_IN: return server.RequestAllIn(seat);
    case RingAction::FOLD: return server.RequestFold(seat);
    default: return false;
  }
}

// The engine's answers, shared by every game's headless table, with the game's own record of a
// hand's start; Listener adds the rest.
template <class Listener, class Start>
class HeadlessRingTable : public Listener {
 public:
  using Listener::OnResponse;
  explicit HeadlessRingTable(RingServer& server) : server_(server) {}
  HeadlessRingTable(const HeadlessRingTable&) = delete;
  HeadlessRingTable& operator=(const HeadlessRingTable&) = delete;

  // Called at every turn; it may act for the seat at once, or leave it to its wait.
  std::function<void(const RingTurnResponse&)> onTurn;
  // Called after every step the table answered, to look at the hand between steps.
  std::function<void()> afterStep;
  // While paused the table only records: it is closing, or the test holds it.
  bool paused = false;
  // The table is closed while the hands are shown.
  bool holdShowdown = false;

  void OnResponse(RingTurnResponse r) override {
    turns.push_back(r);
    if (onTurn) onTurn(r);
  }
  void OnResponse(RingActionResponse r) override {
    actions.push_back(std::move(r));
    Step([this] { server_.HandleNextTurn(); });
  }
  void OnResponse(RingConcludeRoundResponse r) override {
    concluded.push_back(std::move(r));
    Step([this] { server_.RequestNextRound(); });
  }
  void OnResponse(RingShowdownResponse r) override {
    showdown = std::move(r);
    if (!holdShowdown) Step([this] { server_.HandleEndGame(); });
  }
  void OnResponse(RingEndGameResponse r) override {
    end = std::move(r);
    ended = true;
    if (afterStep) afterStep();
  }
  void OnResponse(RingEmoticonResponse) override {}
  void OnResponse(RingRefillResponse) override {}
  void OnResponse(RingRoundCards r) override {
    if (r.runOut) {
      runOut.push_back(std::move(r));
      Step([this] { server_.HandleDealCardDone(); });
    } else {
      nextRounds.push_back(std::move(r));
      Step([this] { server_.HandleNextTurn(); });
    }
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

  Start start;
  std::vector<RingRoundCards> nextRounds;
  std::vector<RingRoundCards> runOut;
  std::vector<RingTurnResponse> turns;
  std::vector<RingActionResponse> actions;
  std::vector<RingConcludeRoundResponse> concluded;
  RingShowdownResponse showdown;
  RingEndGameResponse end;
  bool ended = false;

 protected:
  // A hand started: recorded, and the game's first request follows unless the table is paused.
  void Started(const Start& r) {
    start = r;
    ended = false;
  }
  void Step(const std::function<void()>& next) {
    if (afterStep) afterStep();
    if (!paused) next();
  }
  RingServer& server_;
};

class HeadlessTable final : public HeadlessRingTable<RingListenerOf<Stud5CardListener>, RingStartResponse> {
 public:
  using HeadlessRingTable::OnResponse;
  explicit HeadlessTable(Stud5Server& server) : HeadlessRingTable(server), stud_(server) { server.SetListener(this); }

  void OnResponse(RingStartResponse r) override {
    Started(r);
    if (paused) return;
    Step([this, card = r.players[0].hand.GetCardAtIndex(0).ID()] { stud_.RequestOpenCard(card); });
  }
  void OnResponse(Stud5RevealResponse) override {}

 private:
  Stud5Server& stud_;
};

}  // namespace baize::testing
