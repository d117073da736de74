// The online services as app/ connects them: the statistics panel's hidden control reaches the
// open scene's ads and the rate prompt, its pages log their events, and the tables' hooks are set.
#include "app/online_services.h"

#include <gtest/gtest.h>

#include "online/ads_manager.h"
#include "online/rate_panel.h"
#include "stats/stat_hooks.h"
#include "tablekit/table_kit_hooks.h"
#include "tests/online/online_test_support.h"

namespace baize::app {
namespace {

TEST(OnlineServices, TheStatisticsPanelsHiddenControlForcesTheOpenScenesAdsAndTheRatePrompt) {
  testing::TestWorld world;
  auto events = testing::RecordAnalytics();
  testing::OpenTable(world, GameType::BLACKJACK);
  ConnectOnlineServices(*world);
  ASSERT_NE(TableKitHooks::Get().ads, nullptr);
  ASSERT_NE(TableKitHooks::Get().rate, nullptr);
  StatHooks& stats = StatHooks::Get();
  stats.forceShowAds();
  stats.forceShowRatePrompt();
  StatHooks::LogStatPanel("OverAll");
  ASSERT_NE(AdsManager::GetInstancce(), nullptr);
  EXPECT_TRUE(AdsManager::GetInstancce()->ForceShowAds());
  EXPECT_FLOAT_EQ(AdsManager::GetInstancce()->GetFactorDelayAds(), 1.5F) << "no round played yet";
  EXPECT_EQ(*events,
            (std::vector<testing::RecordedEvents::Event>{{"RatePanel", "Show", ""}, {"StatPanel", "OverAll", ""}}));
}

}  // namespace
}  // namespace baize::app
