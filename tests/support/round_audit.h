// RoundAudit: holds every round of a table to its books. At each round's end it checks that the
// bankroll moved by exactly what was booked since the last (before - stakes - fees + payouts +
// gifts), that the money panel shows the bankroll as the player can bet it, that the game's
// statistics counted the round as the game says, and it notes the nodes (below the panels made
// on demand), tweens and listeners alive; at the end none of those may have grown as a leak
// grows (Leaked).
#pragma once

#include <QSize>
#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/base_game_scene.h"

namespace baize::testing {

// The window an audit plays in. It reads the books, not the picture: a 16:9 window of a quarter
// of the usual pixels draws each frame in a fraction of the time, and a tap lands on the same
// button at any size.
inline constexpr QSize kAuditWindow{960, 540};

class RoundAudit {
 public:
  RoundAudit(engine::World& world, const app::GameEntry& game) : world_(world), game_(game) {
    Mark();
    world.Bus().AddListener<>(MessengerDefine::RoundEnded, [this] { OnRoundEnded(); }, true);
  }
  RoundAudit(const RoundAudit&) = delete;
  RoundAudit& operator=(const RoundAudit&) = delete;

  // Starts the books afresh from where the table stands (after a table is opened, say).
  void Mark() {
    bankroll_ = UserController::GetInstance().BankRoll();
    books_ = BankrollLedger::Get();
    stats_ = ReadStats();
    loads_ = world_.Scenes().LoadCount();
  }

  // The problems of the whole run, the growth of the counts among them.
  std::vector<std::string> Finish() {
    std::vector<std::string> all = problems_;
    if (counts_.size() < kFewestRounds) {
      all.push_back("only " + std::to_string(counts_.size()) + " rounds were played");
      return all;
    }
    const char* names[] = {"nodes", "tweens", "listeners"};
    for (size_t what = 0; what < 3; ++what) {
      std::vector<size_t> counts;
      for (const auto& round : counts_) counts.push_back(round[what]);
      if (const std::optional<Growth> grew = Leaked(counts)) {
        all.push_back(std::string(names[what]) + " grew from " + std::to_string(grew->from) + " to " +
                      std::to_string(grew->to) + " over " + std::to_string(counts_.size()) + " rounds");
      }
    }
    return all;
  }

  struct Growth {
    size_t from = 0;  // the busiest of the earlier half of the rounds
    size_t to = 0;    // the quietest of the later
  };
  // Whether a count taken at each round's end grew as a leak does. What is in flight at a round's
  // end varies, but a leak lifts even the quietest of the later half of the rounds above the
  // busiest of the earlier. Some parts are made once, the first time a round needs them (a card
  // view's pool at its first third card), and step the counts up early in the run; a leak goes on
  // growing, and lifts the later half above the earlier still when the first third of the rounds
  // is left out.
  static std::optional<Growth> Leaked(std::span<const size_t> counts) {
    const std::optional<Growth> whole = GrewOver(counts);
    if (!whole || !GrewOver(counts.subspan(counts.size() / 3))) return std::nullopt;
    return whole;
  }
  int Rounds() const { return static_cast<int>(counts_.size()); }
  // What the rounds so far broke, without the run's own checks (its length, the growth).
  const std::vector<std::string>& RoundProblems() const { return problems_; }

 private:
  static constexpr size_t kFewestRounds = 4;
  static std::optional<Growth> GrewOver(std::span<const size_t> counts) {
    if (counts.size() < 2) return std::nullopt;
    const auto half = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    const size_t early = *std::max_element(counts.begin(), half);
    const size_t late = *std::min_element(half, counts.end());
    if (late <= early) return std::nullopt;
    return Growth{early, late};
  }
  struct Stats {
    // Wide enough for the sum of stored counts that may each stand at the top of their range.
    int64_t rounds = 0;
    int64_t outcomes = 0;
    int64_t wins = 0;
    int64_t folds = 0;
    // A count at the top of its range counts no more: that round's counts are not held to it.
    bool full = false;
    int64_t surrenders = 0;
  };
  static size_t Subtree(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.Children()) count += Subtree(*child);
    return count;
  }
  Stats ReadStats() const {
    const StatReporter::BaseStatReporter* reporter = StatController::GetReporter(game_.type);
    if (reporter == nullptr) return {};
    const int counts[] = {reporter->GetRound(), reporter->GetWin(), reporter->GetLose(), reporter->GetDraw(),
                          reporter->GetFold()};
    const bool full = std::find(std::begin(counts), std::end(counts), INT_MAX) != std::end(counts);
    return {reporter->GetRound(),
            int64_t{reporter->GetWin()} + reporter->GetLose() + reporter->GetDraw() + reporter->GetFold(),
            reporter->GetWin(),
            reporter->GetFold(),
            full,
            reporter->Count("_totalSurrender")};
  }
  void Problem(const std::string& what) {
    problems_.push_back("round " + std::to_string(counts_.size() + 1) + ": " + what);
  }

  void OnRoundEnded() {
    const Money bankroll = UserController::GetInstance().BankRoll();
    const BankrollLedger& books = BankrollLedger::Get();
    const Money booked = bankroll_ + books.Net() - books_.Net();
    if (bankroll != booked) {
      Problem("the bankroll is " + bankroll.ToString() + " but the books say " + booked.ToString());
    }
    if (const BaseGameScene* table = BaseGameScene::Instance()) {
      const MoneyPanel* panel = table->GetMoneyPanel();
      if (panel != nullptr && panel->Target() != table->GetAvailableMoney()) {
        Problem("the money shows " + panel->Target().ToString() + " of " + table->GetAvailableMoney().ToString());
      }
    }
    const Stats stats = ReadStats();
    // A round left for another table counts as its game says, with no end of its own: after a
    // switch of tables the counts start afresh, while the books above run on unbroken.
    const bool switched = world_.Scenes().LoadCount() != loads_;
    loads_ = world_.Scenes().LoadCount();
    // A push that the game counts nowhere: nothing counted, and the stake came back.
    const bool uncountedPush = game_.stats.pushCountsNothing && stats.rounds == stats_.rounds &&
                               stats.outcomes == stats_.outcomes && books.payouts > books_.payouts;
    const bool counted =
        !switched && !stats.full && !uncountedPush && StatController::GetReporter(game_.type) != nullptr;
    const bool surrendered = game_.stats.surrenderCountsNothing && stats.surrenders > stats_.surrenders;
    if (counted && surrendered) {
      if (stats.surrenders - stats_.surrenders != 1 || stats.rounds != stats_.rounds ||
          stats.outcomes != stats_.outcomes) {
        Problem("a surrender counted " + std::to_string(stats.rounds - stats_.rounds) + " rounds and " +
                std::to_string(stats.outcomes - stats_.outcomes) + " outcomes");
      }
    } else if (counted && game_.stats.perSettledHand) {
      const int64_t rounds = stats.rounds - stats_.rounds;
      const int64_t outcomes = stats.outcomes - stats_.outcomes;
      if (rounds < 0 || outcomes != rounds) {
        Problem("the statistics counted " + std::to_string(rounds) + " rounds and " + std::to_string(outcomes) +
                " outcomes");
      }
    } else if (counted && game_.stats.perHand) {
      const int64_t rounds = stats.rounds - stats_.rounds;
      const int64_t outcomes = stats.outcomes - stats_.outcomes;
      if (rounds < 1 || outcomes > rounds || outcomes < (rounds == 1 ? 0 : rounds)) {
        Problem("the statistics counted " + std::to_string(rounds) + " rounds and " + std::to_string(outcomes) +
                " outcomes");
      }
    } else if (counted) {
      if (stats.rounds - stats_.rounds != game_.stats.rounds) {
        Problem("the statistics counted " + std::to_string(stats.rounds - stats_.rounds) + " rounds");
      }
      const bool folded = stats.folds > stats_.folds && game_.stats.foldedOutcomes >= 0;
      const int64_t outcomes = game_.stats.outcomesPerStake ? books.stakeCount - books_.stakeCount
                               : folded                     ? game_.stats.foldedOutcomes
                                                            : game_.stats.outcomes;
      if (stats.outcomes - stats_.outcomes != outcomes) {
        Problem("the statistics counted " + std::to_string(stats.outcomes - stats_.outcomes) + " outcomes");
      }
      const bool gained = books.payouts - books_.payouts > books.stakes - books_.stakes;
      if (game_.stats.gainIsWin && game_.stats.outcomes > 0 && gained && stats.wins == stats_.wins) {
        Problem("a gain was not counted a win");
      }
    }
    // The panels over the table (the rate prompt, the guide, a chart's rows) are made once, the
    // first time they open; a table's own leaks lie below them.
    const size_t panels = Subtree(world_.LayerRoot(engine::Layer::TopUi));
    counts_.push_back({world_.NodeCount() - panels, world_.Tweens().Count(), world_.Bus().ListenerCount()});
    bankroll_ = bankroll;
    books_ = books;
    stats_ = stats;
  }

  engine::World& world_;
  const app::GameEntry& game_;
  Money bankroll_;
  BankrollLedger books_;
  Stats stats_;
  int loads_ = 0;
  std::vector<std::string> problems_;
  std::vector<std::array<size_t, 3>> counts_;
};

}  // namespace baize::testing
