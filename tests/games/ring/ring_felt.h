// A ring table on stand-in widgets, played hand by hand: the user plays a script through the
// table's handlers; each computer seat plays its own script through the server, then checks or
// calls. A game's felt derives, naming its table's scene and controller.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/messenger.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_table.h"
#include "tests/support/qt_stage.h"
#include "tests/tablekit/table_fakes.h"

namespace baize::testing {

struct Move {
  RingAction action;
  Money amount = 0;
};
using Script = std::deque<Move>;

template <class Controller, class View>
struct RingFelt {
  RingFelt(const std::string& scene, const Money& bankroll, const std::vector<Money>& computers,
           std::vector<int> deck) {
    UserController::GetInstance().BankRoll(bankroll);
    World().Scenes().Register(scene, [this](engine::Node& root) {
      auto& made = engine::Node::Create(root, "table").AddComponent<Controller>(view, &timer);
      made.SetUserMoneyPanel(&money);
      table = &made;
    });
    World().Scenes().Load(scene);
    Seconds(3);  // the table's first start
    for (size_t i = 0; i < computers.size(); ++i) Server().SetSeatChips(static_cast<int>(i) + 1, computers[i]);
    Server().StackDeck(std::move(deck));
    engine::Messenger& bus = stage.World().Bus();
    bus.AddListener<>(MessengerDefine::RoundEnded, [this] { ++roundsEnded; });
  }

  engine::World& World() { return stage.World(); }
  auto& Server() { return table->Server(); }
  void Seconds(double seconds) { stage.Frames(static_cast<int>(seconds * 60)); }

  // One frame of play: whoever is to act acts, a pending pause passes.
  void Step() {
    if (beforeStep) beforeStep();
    RingServer& s = Server();
    if (s.GetPhase() == RingServer::Phase::Turn) {
      const int seat = s.CurrentTurn();
      if (seat == 0) {
        if (table->IsUserTurn()) Tap(Next(user, s, 0));
      } else {
        Computer(seat, Next(computers[seat], s, seat));
      }
    } else if (timer.Pending()) {
      timer.Fire();
    }
    stage.Frames(1);
  }
  // Plays until the hand is over, or the test says to stop.
  void Play(const std::function<bool()>& stop = {}) {
    table->OnStartGameClick();
    for (int frame = 0; frame < 60 * 300 && table->IsGamePlaying(); ++frame) {
      if (stop && stop()) return;
      Step();
    }
    ASSERT_FALSE(table->IsGamePlaying()) << "the hand did not end";
  }
  static Move Next(Script& script, RingServer& s, int seat) {
    if (!script.empty()) {
      const Move move = script.front();
      script.pop_front();
      return move;
    }
    const auto legal = s.GetListPossibleAction(seat);
    const bool check = std::find(legal.begin(), legal.end(), RingAction::CHECK) != legal.end();
    return {check ? RingAction::CHECK : RingAction::CALL};
  }
  void Tap(const Move& move) {
    table->OnClickAction(move.action);
    if (move.action == RingAction::BET || move.action == RingAction::RAISE) table->OnClickConfirmBet(move.amount);
  }
  void Computer(int seat, const Move& move) {
    RingServer& s = Server();
    switch (move.action) {
      case RingAction::CHECK: s.RequestCheck(seat); break;
      case RingAction::CALL: s.RequestCall(seat); break;
      case RingAction::FOLD: s.RequestFold(seat); break;
      case RingAction::ALL_IN: s.RequestAllIn(seat); break;
      case RingAction::BET: s.RequestBet(seat, move.amount); break;
      default: s.RequestRaise(seat, move.amount); break;
    }
  }
  // The table's scene gives way to another.
  void Close() {
    World().Scenes().Register("Menu", [](engine::Node&) {});
    World().Scenes().Load("Menu");
    Seconds(0.1);
    table = nullptr;
  }

  // The timer and stand-ins outlive the stage, whose table may still hold a wait as it closes.
  ManualTimer timer;
  View view;
  FakeMoneyPanel money;
  QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
  FakeLayers layers;
  Controller* table = nullptr;
  Script user;
  std::map<int, Script> computers;
  std::function<void()> beforeStep;  // the game's own moves before each frame
  int roundsEnded = 0;
};

}  // namespace baize::testing
