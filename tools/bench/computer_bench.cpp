// One hold'em computer move (action, amount, think time) on random deals, kinds and rounds: it
// runs inside a frame, so it must stay far below one.
#include "tools/bench/computer_bench.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/random.h"
#include "games/ring/computer_player.h"
#include "games/ring/texas_holdem/texas_holdem_ai.h"

namespace {

using namespace baize;

// What varies from one measured move to the next. The board holds all five cards whatever the
// round, and the stakes are the same for all deals, set in TexasHoldemMove.
struct Deal {
  RingPlayer com;
  RingPlayer opponent;
  std::array<int, 5> board{};
  TexasHoldemRound round = TexasHoldemRound::PRE_FLOP;
};

std::vector<Deal> RandomDeals(engine::Random& random) {
  // 4096 deals; the count must stay a power of two for the mask that wraps the index in
  // TexasHoldemMove.
  std::vector<Deal> deals(1 << 12);
  const auto pool = ComputerPlayer::BoardCast().pool;
  for (Deal& deal : deals) {
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    // A shuffle of the first nine places only, enough for two hands of two and a board of five
    // without a repeated card. At i = 8 the offset runs from 0 to 43, so the last index reached is
    // 51.
    for (size_t i = 0; i < 9; ++i) {
      std::swap(deck[i], deck[i + static_cast<size_t>(random.Range(0, 52 - static_cast<int>(i)))]);
    }
    deal.com.hand = CardHand(std::vector<int>{deck[0], deck[1]});
    deal.opponent.hand = CardHand(std::vector<int>{deck[2], deck[3]});
    for (size_t i = 0; i < 5; ++i) deal.board[i] = deck[4 + i];
    deal.com.moneyLeft = 1000;
    deal.com.comCharacterInfo = RingComputerCharacter{ComputerPlayer::Pick(pool, random), random.Range(10, 96)};
    // The cast relies on the rounds being numbered from 0 to 3 without a gap.
    deal.round = static_cast<TexasHoldemRound>(random.Range(0, 4));
  }
  return deals;
}

void TexasHoldemMove(benchmark::State& state) {
  // One fixed seed feeds the deals and then the moves, so each run starts from the same deals.
  engine::Random random(2026);
  const std::vector<Deal> deals = RandomDeals(random);
  const std::vector<RingAction> legal = {RingAction::FOLD, RingAction::CALL, RingAction::RAISE, RingAction::ALL_IN};
  size_t at = 0;
  for (auto _ : state) {
    const Deal& deal = deals[at];
    // Built inside the timed loop, so its cost is part of the figure.
    const RingComputerTurn view{.opponent = deal.opponent,
                                .com = deal.com,
                                .board = deal.board,
                                .legal = legal,
                                .round = static_cast<int>(deal.round),
                                .level = 20,
                                .previousLevel = 10,
                                .stake = 10,
                                .maximum = 1000};
    benchmark::DoNotOptimize(TexasHoldemAI::ChooseMove(view, random));
    // Wraps without a division: 4095 + 1 is 4096, and 4096 & 4095 is 0.
    at = (at + 1) & (deals.size() - 1);
  }
  // One item is one move, so the item rate reads as moves per second.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

}  // namespace

void RegisterComputerBenchmarks() {
  benchmark::RegisterBenchmark("ai/TEXAS_HOLDEM_move", TexasHoldemMove)->Unit(benchmark::kNanosecond);
}
