// The one test every game gets by being registered: its table opened, played by the driver's
// monkey under several seeds at the slowest and the fastest speed (which its table must take up),
// and every round held to its books (RoundAudit). Until the first real game is registered, the
// registry is checked with a small game of the tests' own, and faults planted in it show that the
// audit catches them.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "stats/rules_text.h"
#include "tablekit/rule_panels.h"
#include "tests/support/audited_table.h"
#include "tests/support/every_round.h"
#include "tests/support/round_audit.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using testing::AuditedGame;
using testing::Fault;
using testing::kAuditSeeds;
using testing::PlayEveryRound;

std::vector<app::GameEntry> Registry() {
  std::vector<app::GameEntry> registry(app::BuiltInGames().begin(), app::BuiltInGames().end());
  // No real game yet: the tests' own stands for the registry until one is.
  if (registry.empty()) registry.push_back(AuditedGame(Fault::None));
  return registry;
}

// One test a game and seed, so that the games run side by side.
class EveryRegisteredGame : public ::testing::TestWithParam<std::tuple<size_t, uint64_t>> {};

TEST_P(EveryRegisteredGame, PlaysRoundAfterRoundTrueToItsBooks) {
  const auto [index, seed] = GetParam();
  const std::vector<app::GameEntry> registry = Registry();
  const uint64_t seeds[] = {seed};
  for (const std::string& problem : PlayEveryRound(registry.at(index), registry, seeds)) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryRegisteredGame,
                         ::testing::Combine(::testing::Range<size_t>(0, Registry().size()),
                                            ::testing::ValuesIn(kAuditSeeds)),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, uint64_t>>& info) {
                           return app::GameId(Registry().at(std::get<0>(info.param))) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// The help icon's page and the statistics panel's rules tab: neither may open empty. The
// trainer's rules tab is its own panel's.
TEST(EveryGame, HasItsHowToPlayTextAndItsRulesPage) {
  testing::TestWorld world(1, BAIZE_SOURCE_ASSETS);
  for (const app::GameEntry& game : app::BuiltInGames()) {
    EXPECT_NE(GameRulesText(game.type), "") << app::GameId(game) << "'s help opens an empty page";
    if (game.type == GameType::BLACKJACK_TRAINER) continue;
    EXPECT_TRUE(world->GetResources().LoadText(Utility::RulesTextPath(game.type)).has_value())
        << app::GameId(game) << " has no rules page";
  }
}

TEST(EveryGame, TheAuditCatchesATableThatLosesAChipLeaksShowsStaleMoneyCountsTwiceOrIgnoresTheSpeed) {
  struct Case {
    Fault fault;
    const char* found;
  };
  const Case cases[] = {
      {Fault::LosesAChip, "the books say"},
      {Fault::LeaksANode, "nodes grew"},
      {Fault::ShowsAStaleBankroll, "the money shows"},
      {Fault::CountsTwice, "outcomes"},
      {Fault::IgnoresTheSpeed, "runs at speed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.found);
    const app::GameEntry game = AuditedGame(c.fault);
    const std::vector<std::string> problems = PlayEveryRound(game, {game});
    const bool caught = std::any_of(problems.begin(), problems.end(),
                                    [&c](const std::string& p) { return p.find(c.found) != std::string::npos; });
    EXPECT_TRUE(caught) << (problems.empty() ? std::string("no problem found") : problems.front());
  }
}

// A part made once, the first time a round needs it, steps the counts up and then they hold; a
// leak goes on growing, however slowly.
TEST(EveryGame, TheAuditTellsAPartMadeOnceFromALeak) {
  struct Case {
    const char* what;
    std::vector<size_t> counts;
    bool leak;
  };
  const Case cases[] = {
      {"a node each round", {10, 11, 12, 13, 14, 15, 16}, true},
      {"a node every other round", {10, 10, 11, 11, 12, 12, 13, 13, 14}, true},
      {"a leak from the third round on", {10, 10, 10, 11, 12, 13, 14}, true},
      {"a card view's pool grown at its first third cards", {189, 194, 194, 199, 199, 199, 199}, false},
      {"what is in flight at the end varies", {10, 12, 10, 11, 12, 10, 11, 10, 12}, false},
      {"a tween still running at the last round's end", {13, 13, 13, 14}, false},
      {"the first round's end the busiest", {20, 17, 19, 19}, false},
      {"nothing grows", {10, 10, 10, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::RoundAudit::Leaked(c.counts).has_value(), c.leak) << c.what;
  }
}

}  // namespace
}  // namespace baize
