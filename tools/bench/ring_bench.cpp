// Whole ring-game hands a second, played headless: the computer seats by their rules, the user
// by a seeded random choice of its legal actions.
#include "tools/bench/ring_bench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/ring/omaha/omaha_poker_server.h"
#include "games/ring/stud5/stud5_server.h"
#include "games/ring/texas_holdem/texas_holdem_server.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/games/ring/headless_board_table.h"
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

// The user picks one of its legal actions at random, a bet or raise at its minimum.
void RandomUserAction(RingServer& server, const RingTurnResponse& turn, engine::Random& random) {
  if (turn.seat != 0) return;
  const RingAction pick = turn.actions[static_cast<size_t>(random.Range(0, static_cast<int>(turn.actions.size())))];
  testing::RequestAction(server, 0, pick, turn.minimumAmount);
}

// Whole hands: startHand deals one, the timer runs the computers' waits until it ends.
template <class Table, class StartHand>
void PlayHands(benchmark::State& state, testing::ManualTimer& timer, Table& table, StartHand&& startHand) {
  int64_t hands = 0;
  int64_t showdowns = 0;
  int64_t allFolds = 0;
  for (auto _ : state) {
    if (UserController::GetInstance().BankRoll() < 1000) Utility::MoveChips(ChipFlow::Gift, 100'000);
    table.Clear();
    startHand();
    while (!table.ended && timer.Fire()) {
    }
    ++hands;
    showdowns += table.showdown.hands.empty() ? 0 : 1;
    allFolds += table.end.allFold ? 1 : 0;
  }
  state.SetItemsProcessed(hands);
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
  state.counters["showdowns"] = benchmark::Counter(static_cast<double>(showdowns));
  state.counters["all_folds"] = benchmark::Counter(static_cast<double>(allFolds));
}

void Stud5Hands(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-rounds", 5));
  testing::ManualTimer timer;
  Stud5Server server(world, &timer);
  testing::HeadlessTable table(server);
  table.onTurn = [&](const RingTurnResponse& turn) { RandomUserAction(server, turn, world.GetRandom()); };
  PlayHands(state, timer, table,
            [&] { server.RequestStartGame(5, 10, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN); });
}

// Seven seats, the computers by their own characters at a random AI level each hand.
void TexasHoldemHands(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-rounds", 9));
  testing::ManualTimer timer;
  TexasHoldemServer server(world, &timer);
  testing::HeadlessBoardTable table(server);
  table.onTurn = [&](const RingTurnResponse& turn) { RandomUserAction(server, turn, world.GetRandom()); };
  PlayHands(state, timer, table,
            [&] { server.RequestStartGame(TexasHoldemServer::MAX_PLAYER, 10, 30, world.GetRandom().Range(0, 10), 7); });
}

// Seven seats, pot-limit high-low. "return" is what came back to the user per chip it put in.
void OmahaPokerHands(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-rounds", 17));
  testing::ManualTimer timer;
  OmahaPokerServer server(world, &timer);
  testing::HeadlessBoardTable table(server);
  table.onTurn = [&](const RingTurnResponse& turn) { RandomUserAction(server, turn, world.GetRandom()); };
  const BankrollLedger books = BankrollLedger::Get();
  PlayHands(state, timer, table, [&] { server.RequestStartGame(OmahaPokerServer::MAX_PLAYER, 10, 30, true, true, 3); });
  const BankrollLedger& after = BankrollLedger::Get();
  state.counters["return"] = ((after.payouts - books.payouts) / (after.stakes - books.stakes)).ToDouble();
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

// The hold'em audit: 100,000 hands at each table size, two to seven seats.
void TexasHoldemAudit(benchmark::State& state) {
  engine::World world(BenchWorld("baize-bench-audit", 13));
  constexpr int kHands = 100'000;
  int64_t hands = 0;
  for (auto _ : state) {
    for (int seats = TexasHoldemServer::MIN_PLAYER; seats <= TexasHoldemServer::MAX_PLAYER; ++seats) {
      testing::TexasHoldemRandomPlay play(world);
      const std::vector<std::string> faults = play.Play(kHands, 2026 + static_cast<uint64_t>(seats), seats);
      if (!faults.empty()) state.SkipWithError((std::to_string(seats) + " seats, " + faults.front()).c_str());
      hands += kHands;
    }
  }
  state.counters["hands_per_s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

}  // namespace

void RegisterRingBenchmarks() {
  benchmark::RegisterBenchmark("rounds/STUD5", Stud5Hands);
  benchmark::RegisterBenchmark("rounds/STUD5_audit", Stud5Audit)->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("rounds/TEXAS_HOLDEM", TexasHoldemHands);
  benchmark::RegisterBenchmark("rounds/TEXAS_HOLDEM_audit", TexasHoldemAudit)->Iterations(1)->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("rounds/OMAHA_POKER", OmahaPokerHands);
}
