// Video poker rounds through the server with no view, at five credits a hand, by a player who
// holds as well as can be: of the 32 holds of each deal the one whose pay, averaged over every way
// to draw from the 47 unseen cards, is highest. The average is exact and cheap: for every set of
// up to five cards the table below holds the summed pay of all five-card hands that contain it,
// and the hands that keep a hold and miss each discard follow by inclusion and exclusion over
// the deal's 32 subsets.
//
// rounds/VIDEO_POKER/<hands>: return per unit staked from the books, and its standard error over
// rounds. exact/VIDEO_POKER_BEST_HOLD: the same play's return over all 2,598,960 deals of a fresh
// deck, the figure the rounds should meet (the running deck only moves which cards are unseen).
#include "tools/bench/video_poker_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/video_poker/video_poker_server.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"

namespace {

using namespace baize;

constexpr int kCredits = VideoPokerServer::kMaxBetCredit;
constexpr int kUnseen = 47;

struct Binomials {
  constexpr Binomials() {
    for (int n = 0; n <= 52; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= 5; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
  }
  std::array<std::array<int64_t, 6>, 53> c{};
};
constexpr Binomials kChoose;

// Sums of pays over the five-card hands that contain each set of cards, by the set's size and its
// place in the colex order of sets of that size. Royals apart, since their pay depends on the bet.
class HoldTable {
 public:
  HoldTable() {
    for (int size = 0; size <= 5; ++size) {
      pays_[static_cast<size_t>(size)].assign(static_cast<size_t>(kChoose.c[52][size]), 0);
      royals_[static_cast<size_t>(size)].assign(static_cast<size_t>(kChoose.c[52][size]), 0);
    }
    std::array<int, 5> h{};
    for (h[4] = 4; h[4] < 52; ++h[4])
      for (h[3] = 3; h[3] < h[4]; ++h[3])
        for (h[2] = 2; h[2] < h[3]; ++h[2])
          for (h[1] = 1; h[1] < h[2]; ++h[1])
            for (h[0] = 0; h[0] < h[1]; ++h[0]) {
              const int value = CardHandRanker::BestValue(h);
              const bool royal = VideoPokerServer::PayType(value) == PokerHandType::RoyalFlush;
              const int pay = royal ? 0 : VideoPokerServer::PayoutRate(value, 1);
              if (pay == 0 && !royal) continue;
              for (int mask = 0; mask < 32; ++mask) {
                int size = 0;
                int64_t place = 0;
                for (int i = 0; i < 5; ++i) {
                  if ((mask >> i & 1) != 0) place += kChoose.c[h[static_cast<size_t>(i)]][++size];
                }
                pays_[static_cast<size_t>(size)][static_cast<size_t>(place)] += pay;
                royals_[static_cast<size_t>(size)][static_cast<size_t>(place)] += royal ? 1 : 0;
              }
            }
  }

  // The positions of the best hold of a deal for a bet of `credits`, and its mean pay per credit.
  struct Hold {
    int mask = 0;
    double mean = 0;
  };
  Hold Best(const std::vector<int>& deal, int credits) const {
    // The deal sorted, with each card's position.
    std::array<int, 5> order{0, 1, 2, 3, 4};
    std::sort(order.begin(), order.end(), [&deal](int a, int b) { return deal[a] < deal[b]; });
    const double royal = VideoPokerServer::PayoutRate(900, credits);
    // f[s]: pay over the hands holding the subset s of the sorted deal.
    std::array<double, 32> f{};
    for (int mask = 0; mask < 32; ++mask) {
      int size = 0;
      int64_t place = 0;
      for (int i = 0; i < 5; ++i) {
        if ((mask >> i & 1) != 0) place += kChoose.c[deal[static_cast<size_t>(order[i])]][++size];
      }
      f[static_cast<size_t>(mask)] = static_cast<double>(pays_[static_cast<size_t>(size)][static_cast<size_t>(place)]) +
                                     royal * royals_[static_cast<size_t>(size)][static_cast<size_t>(place)];
    }
    // Möbius over the discards: g[s] = pay over the hands holding s and none of the others.
    for (int bit = 0; bit < 5; ++bit) {
      for (int mask = 0; mask < 32; ++mask) {
        if ((mask >> bit & 1) == 0) f[static_cast<size_t>(mask)] -= f[static_cast<size_t>(mask | 1 << bit)];
      }
    }
    Hold best{.mask = 0, .mean = -1};
    for (int mask = 0; mask < 32; ++mask) {
      const int drawn = 5 - std::popcount(static_cast<unsigned>(mask));
      const double mean = f[static_cast<size_t>(mask)] / static_cast<double>(kChoose.c[kUnseen][drawn]);
      if (mean > best.mean + 1e-12) best = {mask, mean};
    }
    // Back from sorted places to the deal's positions.
    int positions = 0;
    for (int i = 0; i < 5; ++i) {
      if ((best.mask >> i & 1) != 0) positions |= 1 << order[static_cast<size_t>(i)];
    }
    best.mask = positions;
    return best;
  }

 private:
  std::array<std::vector<int64_t>, 6> pays_;
  std::array<std::vector<int32_t>, 6> royals_;
};

const HoldTable& Table() {
  static const HoldTable table;
  return table;
}

engine::WorldOptions BenchWorld() {
  const auto dir = std::filesystem::temp_directory_path() / "baize-bench-video-poker";
  std::filesystem::create_directories(dir);
  engine::WorldOptions options;
  options.dataDir = dir;
  options.seed = 2026;
  return options;
}

struct Player final : VideoPokerListener {
  void OnResponse(VideoPokerDealResponse response) override { deal = std::move(response.cards); }
  void OnResponse(VideoPokerDrawResponse response) override { won = response.totalWinCredit; }
  std::vector<int> deal;
  int64_t won = 0;
};

void VideoPokerRounds(benchmark::State& state) {
  const int hands = static_cast<int>(state.range(0));
  const HoldTable& table = Table();
  engine::World world(BenchWorld());
  Player player;
  VideoPokerServer server(world, player, true);
  UserController& user = UserController::GetInstance();
  const Money bankroll = 100'000'000;
  const double stake = kCredits * hands;
  double sum = 0;
  double squares = 0;
  std::vector<int> held;
  for (auto _ : state) {
    if (server.GetTotalCredit() < kCredits * hands) {
      user.BankRoll(bankroll);
      server.RequestBuyCredits(bankroll, 1);
    }
    server.RequestStartGame(kCredits, hands);
    const int mask = table.Best(player.deal, kCredits).mask;
    held.clear();
    for (int i = 0; i < 5; ++i) {
      if ((mask >> i & 1) != 0) held.push_back(i);
    }
    server.RequestDeal(held);
    const double back = static_cast<double>(player.won) / stake;
    sum += back;
    squares += back * back;
  }
  const double n = static_cast<double>(state.iterations());
  const BankrollLedger& books = BankrollLedger::Get();
  state.counters["return"] = (books.payouts / books.stakes).ToDouble();
  const double mean = sum / n;
  state.counters["return_se"] = std::sqrt((squares / n - mean * mean) / n);
  state.counters["hands"] = benchmark::Counter(n * hands, benchmark::Counter::kIsRate);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The best hold of every deal of a fresh deck, its mean pay summed: the exact return of the play.
void BestHoldExact(benchmark::State& state) {
  const HoldTable& table = Table();
  double total = 0;
  for (auto _ : state) {
    total = 0;
    std::vector<int> deal(5);
    for (deal[0] = 0; deal[0] < 52; ++deal[0])
      for (deal[1] = deal[0] + 1; deal[1] < 52; ++deal[1])
        for (deal[2] = deal[1] + 1; deal[2] < 52; ++deal[2])
          for (deal[3] = deal[2] + 1; deal[3] < 52; ++deal[3])
            for (deal[4] = deal[3] + 1; deal[4] < 52; ++deal[4]) total += table.Best(deal, kCredits).mean;
  }
  state.counters["return"] = total / static_cast<double>(kChoose.c[52][5]);
}

}  // namespace

void RegisterVideoPokerBenchmarks() {
  benchmark::RegisterBenchmark("rounds/VIDEO_POKER", VideoPokerRounds)->Arg(1)->Arg(10);
  benchmark::RegisterBenchmark("exact/VIDEO_POKER_BEST_HOLD", BestHoldExact)->Iterations(1)->Unit(benchmark::kSecond);
}
