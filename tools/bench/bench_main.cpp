// baize-bench: the speed figures of the engine and, as they come, of the rules.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "tools/bench/blackjack_bench.h"
#include "tools/bench/cards_bench.h"
#include "tools/bench/computer_bench.h"
#include "tools/bench/exact_returns_bench.h"
#include "tools/bench/pai_gow_bench.h"
#include "tools/bench/ring_bench.h"
#include "tools/bench/rounds_bench.h"
#include "tools/bench/trainer_bench.h"
#include "tools/bench/video_poker_bench.h"

namespace {

using namespace baize::engine;

// Adds nothing to Component; it is there to have routines started on it.
struct Ticker : Component {};

// Never ends by itself, so the number of routines does not shrink as steps go by. The counter is
// held by reference across each wait and must outlive the last step that resumes the routine.
Routine Tick(int& counter) {
  for (;;) {
    co_await NextFrame();
    ++counter;
  }
}

// One logic step of a busy table: 300 tweens and 100 routines running.
void FrameBusy(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "baize-bench";
  std::filesystem::create_directories(dir);
  WorldOptions options;
  options.dataDir = dir;
  options.seed = 1;
  World world(std::move(options));
  Node& table = world.LayerRoot(Layer::Table);
  for (int i = 0; i < 300; ++i) {
    Node& chip = Node::Create(table, "chip");
    tween::MoveTo(chip, {static_cast<float>(i), 100, 0}, 5).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
  }
  int counter = 0;
  auto& ticker = Node::Create(table, "ticker").AddComponent<Ticker>();
  for (int i = 0; i < 100; ++i) ticker.StartRoutine(Tick(counter));
  // One step outside the timing, so that the routines' first run is not measured.
  world.Step();
  for (auto _ : state) world.Step();
  // Nothing else reads the counter, so this keeps its increments from being optimized away.
  benchmark::DoNotOptimize(counter);
  // Read after the timed steps: figures below 300 and 100 would mean that the load had thinned out
  // and the time is that of a lighter frame.
  state.counters["tweens"] = static_cast<double>(world.Tweens().Count());
  state.counters["routines"] = static_cast<double>(world.Routines().Count());
}

}  // namespace

int main(int argc, char** argv) {
  // Every benchmark must be registered before RunSpecifiedBenchmarks, which picks from those known
  // by then.
  benchmark::RegisterBenchmark("engine/frame_busy", FrameBusy)->Unit(benchmark::kMicrosecond);
  RegisterCardsBenchmarks();
  RegisterRoundsBenchmarks();
  RegisterExactReturnsBenchmarks();
  RegisterVideoPokerBenchmarks();
  RegisterBlackjackBenchmarks();
  RegisterTrainerBenchmarks();
  RegisterRingBenchmarks();
  RegisterComputerBenchmarks();
  RegisterPaiGowBenchmarks();
  benchmark::Initialize(&argc, argv);
  // Initialize has taken its own flags out of argv, so whatever is left is a mistake and ends the
  // program before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
