// The speed of the house-way engine: random seven-card hands of the 53-card deck set by the ten
// house ways in turn, a hand a step.
#include "tools/bench/pai_gow_bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <span>
#include <vector>

#include "cards/hand_strength.h"
#include "games/pai_gow/paigow_ai.h"

namespace {

using Hand = std::array<int, 7>;

const std::vector<Hand>& RandomHands() {
  static const std::vector<Hand> hands = [] {
    std::mt19937_64 random(2026);
    std::vector<Hand> dealt(1 << 16);
    for (Hand& hand : dealt) {
      std::array<int, 53> deck = {};
      for (int i = 0; i < 53; ++i) deck[static_cast<size_t>(i)] = i;
      for (size_t i = 0; i < 7; ++i) {
        std::swap(deck[i], deck[i + random() % (53 - i)]);
        hand[i] = deck[i];
      }
    }
    return dealt;
  }();
  return hands;
}

void HouseWay(benchmark::State& state) {
  const std::vector<Hand>& hands = RandomHands();
  baize::cards::HandStrengthTables::Get();  // built on first use, outside the timing
  const size_t last = hands.size() - 1;     // a power of two less one
  size_t at = 0;
  int way = 0;
  baize::PaigowAi ai;
  for (auto _ : state) {
    const std::span<const int> seven(hands[at]);
    ai.Init(baize::PaiGowAiTypeOf(way), seven.first(2), seven.subspan(2));
    ai.CalculateMove();
    benchmark::DoNotOptimize(ai.List2Card().data());
    at = (at + 1) & last;
    way = way == baize::kHouseWayCount - 1 ? 0 : way + 1;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

}  // namespace

void RegisterPaiGowBenchmarks() { benchmark::RegisterBenchmark("pai_gow/house_way", HouseWay); }
