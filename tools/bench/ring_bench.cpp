// Whole ring-game hands a second, played headless: the computer seats by their rules, the user
// by a seeded random choice of its legal actions.
#include "tools/bench/ring_bench.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/world.h"
#include "games/ring/stud5/stud5_server.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_table.h"
#include "tests/games/ring/random_play.h"

namespace {

using namespace baize;

engine::WorldOptions BenchWorld(const char* folder, uint64_t seed) {
  const auto dir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::create_directories(dir);
  engine::WorldOptions options;
  options.dataDir = dir;
  options.seed = seed;
  return options;
}

void Stud5Hands(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-rounds", 5));
  testing::ManualTimer timer;
  Stud5Server server(world, &timer);
  testing::HeadlessTable table(server);
  table.onTurn = [&](const RingTurnResponse& turn) {
    if (turn.seat != 0) return;
    const Stud5Action pick =
        turn.actions[static_cast<size_t>(world.GetRandom().Range(0, static_cast<int>(turn.actions.size())))];
    switch (pick) {
      case Stud5Action::CHECK: server.RequestCheck(0); break;
      case Stud5Action::CALL: server.RequestCall(0); break;
      case Stud5Action::BET: server.RequestBet(0, turn.minimumAmount); break;
      case Stud5Action::RAISE: server.RequestRaise(0, turn.minimumAmount); break;
      case Stud5Action::ALL_IN: server.RequestAllIn(0); break;
      default: server.RequestFold(0); break;
    }
  };
  int64_t hands = 0;
  for (auto _ : state) {
    if (UserController::GetInstance().BankRoll() < 1000) Utility::MoveChips(ChipFlow::Gift, 100'000);
    table.Clear();
    server.RequestStartGame(5, 10, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN);
    while (!table.ended && timer.Fire()) {
    }
    ++hands;
  }
  state.SetItemsProcessed(hands);
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

// The random-play audit of the tests at its full length: 100,000 hands held to the books.
void Stud5Audit(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-audit", 11));
  constexpr int kHands = 100'000;
  int64_t hands = 0;
  for (auto _ : state) {
    testing::RandomPlay play(world);
    const std::vector<std::string> faults = play.Play(kHands, 2026);
    if (!faults.empty()) state.SkipWithError(faults.front().c_str());
    hands += kHands;
  }
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

}  // namespace

void RegisterRingBenchmarks() {
  benchmark::RegisterBenchmark("rounds/STUD5", Stud5Hands);
  benchmark::RegisterBenchmark("rounds/STUD5_audit", Stud5Audit)->Iterations(1)->Unit(benchmark::kSecond);
}
