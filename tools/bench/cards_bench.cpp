// The speed of hand evaluation: the full strength of seven random cards, and the plain
// best-of-21-subsets evaluator of the tests on the same hands; an Omaha seat's high and low over
// four hole cards and a whole board.
#include "tools/bench/cards_bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "cards/hand_strength.h"
#include "games/ring/omaha/omaha_poker_hand_ranker.h"
#include "tests/cards/plain_ranker.h"

namespace {

using Hand = std::array<int, 7>;

const std::vector<Hand>& RandomHands() {
  static const std::vector<Hand> hands = [] {
    std::mt19937_64 random(2026);
    std::vector<Hand> dealt(1 << 16);
    for (Hand& hand : dealt) {
      std::array<int, 52> deck;
      for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
      for (int i = 0; i < 7; ++i) {
        std::swap(deck[static_cast<size_t>(i)],
                  deck[static_cast<size_t>(i) + random() % (52 - static_cast<size_t>(i))]);
        hand[static_cast<size_t>(i)] = deck[static_cast<size_t>(i)];
      }
    }
    return dealt;
  }();
  return hands;
}

void BestOfSeven(benchmark::State& state) {
  const std::vector<Hand>& hands = RandomHands();
  baize::cards::HandStrengthTables::Get();  // built on first use, outside the timing
  const size_t last = hands.size() - 1;     // a power of two less one
  size_t at = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(baize::cards::StrengthOf(hands[at]));
    at = (at + 1) & last;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

void BestOfSevenPlain(benchmark::State& state) {
  const std::vector<Hand>& hands = RandomHands();
  const size_t last = hands.size() - 1;  // a power of two less one
  size_t at = 0;
  for (auto _ : state) {
    const Hand& hand = hands[at];
    benchmark::DoNotOptimize(baize::testing::PlainBestValue(std::vector<int>(hand.begin(), hand.end())));
    at = (at + 1) & last;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// Four hole cards and five board cards: the seven of a random hand and the first two of the next.
void OmahaHands(benchmark::State& state) {
  const std::vector<Hand>& hands = RandomHands();
  baize::cards::HandStrengthTables::Get();
  const size_t last = hands.size() - 1;
  size_t at = 0;
  for (auto _ : state) {
    const Hand& hand = hands[at];
    const Hand& next = hands[(at + 1) & last];
    std::array<int, 5> board = {hand[4], hand[5], hand[6], next[0], next[1]};
    // The next hand's cards may repeat this one's; a repeat only costs what a card costs.
    benchmark::DoNotOptimize(baize::OmahaPokerHandRanker::Find(std::span<const int>(hand.data(), 4), board, true));
    at = (at + 1) & last;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

}  // namespace

void RegisterCardsBenchmarks() {
  benchmark::RegisterBenchmark("cards/omaha_hands", OmahaHands);
  benchmark::RegisterBenchmark("cards/best_of_seven", BestOfSeven);
  benchmark::RegisterBenchmark("cards/best_of_seven_plain", BestOfSevenPlain);
}
