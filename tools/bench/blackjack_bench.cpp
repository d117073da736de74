// Whole rounds of classic blackjack and Spanish 21 through their servers alone, played by a simple
// basic-strategy player: double 10 and 11 against a lower up card, split aces and eights, stand on
// a hard 17 (12 against a two to six), hit a soft 17, never insure or surrender. The counter
// "return" is what came back per unit staked, with its standard error.
#include "tools/bench/blackjack_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/classic/blackjack_server.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tools/bench/booked_returns.h"

namespace {

using namespace baize;

// Hears every answer and keeps nothing: the player reads the server's state between requests.
struct QuietTable final : BlackjackListener {
  void OnResponse(BlackjackStartGameResponse) override {}
  void OnResponse(BjPlayerHaveBlackjackRes) override {}
  void OnResponse(BlackjackInsurranceResponse) override {}
  void OnResponse(BlackjackHitResponse) override {}
  void OnResponse(BlackjackSplitResponse) override {}
  void OnResponse(BlackjackStandResponse) override {}
  void OnResponse(BlackjackSurrenderResponse) override {}
  void OnResponse(BlackjackResultResponse) override { ++rounds; }
  void OnResponse(BlackjackShuffleResponse) override {}
  void OnResponse(BlackjackRefillResponse) override {}
  int64_t rounds = 0;
};

bool Offers(const std::vector<BlackjackAction>& actions, BlackjackAction action) {
  return std::ranges::find(actions, action) != actions.end();
}

void PlayHand(BaseGameServerBlackjack& server) {
  while (server.Phase() == BlackjackPhase::Playing) {
    const std::vector<BlackjackAction> actions = server.GetListAvailableAction();
    const std::vector<int>& cards = server.GetListUserCard(server.GetCurrentPot());
    const BlackjackHandValue hand = BlackjackHandRanker::Evaluate(cards);
    const int up = BlackjackHandRanker::GetPointOfCard(server.GetListDealerCard()[0]);
    const int upValue = up == 1 ? 11 : up;
    const int pair = BlackjackHandRanker::GetPointOfCard(cards[0]);
    if (Offers(actions, BlackjackAction::Split) && (pair == 1 || pair == 8)) {
      server.RequestSplit();
    } else if (cards.size() == 2 && !hand.isSoft && (hand.point == 10 || hand.point == 11) && upValue < hand.point &&
               Offers(actions, BlackjackAction::Double)) {
      server.RequestDouble();
    } else if (hand.isSoft ? hand.point < 18 : hand.point < (upValue <= 6 ? 12 : 17)) {
      server.RequestHit();
    } else {
      server.RequestStand();
    }
  }
}

template <class Server>
void Rounds(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "baize-bench-blackjack";
  std::filesystem::create_directories(dir);
  engine::WorldOptions options;
  options.dataDir = dir;
  options.seed = 7;
  engine::World world(std::move(options));
  QuietTable table;
  Server server(world, table);
  constexpr int64_t kFloat = 10'000'000;
  Utility::PutInPlay(kFloat);
  BookedRounds rounds;
  const Money bet = 10;
  for (auto _ : state) {
    if (UserController::GetInstance().BankRoll() < 1000) Utility::MoveChips(ChipFlow::Gift, kFloat);
    server.RequestDeal(bet, 0, 0);
    if (server.Phase() == BlackjackPhase::Insurance) server.RequestInsurranceBet(false);
    PlayHand(server);
    rounds.Round();
  }
  rounds.Report(state);
  state.SetItemsProcessed(table.rounds);
  std::filesystem::remove_all(dir);
}

}  // namespace

void RegisterBlackjackBenchmarks() {
  benchmark::RegisterBenchmark("rounds/BLACKJACK", Rounds<BlackjackServer>)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("rounds/SPANISH21", Rounds<Spanish21Server>)->Unit(benchmark::kMicrosecond);
}
