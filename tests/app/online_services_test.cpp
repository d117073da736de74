// The online services as app/ connects them: the statistics panel's hidden control reaches the
// open scene's ads and the rate prompt, its pages log their events, and the tables' hooks are set.
#include "app/online_services.h"

#include <gtest/gtest.h>

#include "online/ads_manager.h"
#include "online/rate_panel.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "stats/stat_hooks.h"
#include "tablekit/table_kit_hooks.h"
#include "tests/online/online_test_support.h"
#include "tests/tablekit/tiny_table.h"

namespace baize::app {
namespace {

TEST(OnlineServices, TheStatisticsPanelsHiddenControlForcesTheOpenScenesAdsAndTheRatePrompt) {
  testing::TestWorld world;
  // Recording starts before the table opens, so the exact list compared below also covers what
  // opening and connecting might log.
  auto events = testing::RecordAnalytics();
  testing::OpenTable(world, GameType::BLACKJACK);
  ConnectOnlineServices(*world);
  ASSERT_NE(TableKitHooks::Get().ads, nullptr);
  ASSERT_NE(TableKitHooks::Get().rate, nullptr);
  StatHooks& stats = StatHooks::Get();
  // Forcing ads logs nothing; it shows in ForceShowAds() below. The rate prompt and the panel's
  // page account for the two expected events, in that order.
  stats.forceShowAds();
  stats.forceShowRatePrompt();
  StatHooks::LogStatPanel("OverAll");
  ASSERT_NE(AdsManager::GetInstancce(), nullptr);
  EXPECT_TRUE(AdsManager::GetInstancce()->ForceShowAds());
  EXPECT_FLOAT_EQ(AdsManager::GetInstancce()->GetFactorDelayAds(), 1.5F) << "no round played yet";
  EXPECT_EQ(*events,
            (std::vector<testing::RecordedEvents::Event>{{"RatePanel", "Show", ""}, {"StatPanel", "OverAll", ""}}));
}

TEST(OnlineServices, LeavingATableLogsItsSessionUnderItsOwnNameNotTheNextTables) {
  testing::TestWorld world;
  auto events = testing::RecordAnalytics();
  ConnectOnlineServices(*world);
  testing::OpenTable(*world, std::string(Utility::GetGameSceneNameFromGameType(GameType::BLACKJACK)));
  // The event carries whole seconds, cut and not rounded: 125.9 is logged as 125.
  testing::RunTo(world, world->GetClock().GameTime() + 125.9);
  // Taken before the next table opens, since the session must report the chips held on leaving
  // this one.
  const std::string bankroll = Utility::ConvertToKM(UserController::GetInstance().BankRoll(), false);
  testing::OpenTable(world, GameType::BACCARAT);
  std::vector<testing::RecordedEvents::Event> sessions;
  for (const auto& event : *events) {
    // Other events may be recorded along the way, so the name, the tuple's second part, picks out
    // the sessions.
    if (std::get<1>(event) == "Session") sessions.push_back(event);
  }
  // Exactly one entry: Baccarat is still open and has logged no session.
  EXPECT_EQ(sessions, (std::vector<testing::RecordedEvents::Event>{{"Blackjack", "Session", "125-" + bankroll}}));
}

}  // namespace
}  // namespace baize::app
