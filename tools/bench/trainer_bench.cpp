// One whole strategy table of the stored default rules, computed as the trainer computes it off
// the main thread: every cell's plays against the dealer drawn exactly from the shoe less the
// player's cards.
#include "tools/bench/trainer_bench.h"

#include <benchmark/benchmark.h>

#include "games/blackjack/trainer/basic_strategy_generator.h"

namespace {

void StrategyTable(benchmark::State& state) {
  const baize::BlackjackTrainerRules rules;
  for (auto _ : state) benchmark::DoNotOptimize(baize::GenerateStrategyTableText(rules));
}

}  // namespace

void RegisterTrainerBenchmarks() {
  benchmark::RegisterBenchmark("trainer/strategy_table", StrategyTable)->Unit(benchmark::kMillisecond)->UseRealTime();
}
