// The rate prompt: after 51 counted rounds and a win, at most once in more than two days, and
// once rated only when forced; it survives the scene it was first made on.
#include "online/rate_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "shell/my_player_data_saver.h"
#include "shell/on_demand_panel.h"
#include "shell/player_pref_key.h"
#include "tests/online/online_test_support.h"

namespace baize {
namespace {

// Plays counted rounds against RatePanel and judges the outcome mainly by the recorded analytics
// events, where one "Show" stands for one appearance. The round count, the time of the last show
// and the rated mark are kept in the preferences, and the calendar is moved by hand to test the
// waiting time. Every request goes through the same gate of rounds, time and rated mark, which
// ForceShow passes by.
constexpr int64_t kHourMillis = 3'600'000;
constexpr int64_t kStart = 1'700'000'000'000;

class Rate : public ::testing::Test {
 protected:
  void SetUp() override {
    events = testing::RecordAnalytics();
    world.SetUtcMillis(kStart);
  }
  // Rounds counted, the last of them won.
  void Play(int rounds) {
    // Counting alone shows nothing; the single request afterwards does. Play(0) therefore asks
    // again without adding a round.
    for (int i = 0; i < rounds; ++i) RatePanel::IncreaseCounter();
    RatePanel::RequestShow();
  }
  int Shows() const {
    return static_cast<int>(
        std::count(events->begin(), events->end(), testing::RecordedEvents::Event("RatePanel", "Show", "")));
  }

  testing::TestWorld world;
  std::shared_ptr<std::vector<testing::RecordedEvents::Event>> events;
};

TEST_F(Rate, TheFirstWinAfterFiftyOneRoundsShowsItAndStoresWhen) {
  Play(50);
  EXPECT_EQ(Shows(), 0);
  // The 50 refused rounds stay counted, so one more makes 51. Showing then sets the count back to
  // 0.
  Play(1);
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(RatePanel::GetState().countRequest, 0);
  EXPECT_EQ(world->Prefs().GetInt(PlayerPrefKey::CountRequestShowRatePanel, -1), 0);
  EXPECT_EQ(MyPlayerDataSaver::GetLong(PlayerPrefKey::LastTimeShowRatePanel), world->Calendar().Ticks());
}

TEST_F(Rate, AStoredCountAtItsTopStaysThereAndStillShows) {
  // One more round on the largest int must not wrap to a negative count, which would keep the
  // prompt away.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::CountRequestShowRatePanel, std::numeric_limits<int>::max());
  Play(1);
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(RatePanel::GetState().countRequest, 0);
}

TEST_F(Rate, ItStaysQuietForTwoWholeDaysAfterALater) {
  Play(51);
  ASSERT_EQ(Shows(), 1);
  RatePanel::GetInstance().OnClickLater();
  EXPECT_EQ(events->back(), testing::RecordedEvents::Event("RatePanel", "Cancel", ""));
  world.SetUtcMillis(kStart + 48 * kHourMillis);
  Play(51);
  EXPECT_EQ(Shows(), 1) << "exactly two days is not more than two";
  world.SetUtcMillis(kStart + 48 * kHourMillis + 1000);
  Play(0);
  EXPECT_EQ(Shows(), 2) << "a second later, with the 51 rounds already counted";
}

TEST_F(Rate, OnceRatedOnlyTheForcedPathShowsIt) {
  Play(51);
  RatePanel::GetInstance().OnClickRate();
  EXPECT_EQ(world->Prefs().GetInt(PlayerPrefKey::DidRate, 0), 1);
  EXPECT_FALSE(static_cast<engine::HeadlessPlatform&>(world->GetPlatform()).lastUrl.empty()) << "the store page";
  world.SetUtcMillis(kStart + 100 * kHourMillis);
  Play(200);
  EXPECT_EQ(Shows(), 1);
  EXPECT_EQ(RatePanel::GetState().countRequest, 0) << "the count stops";
  RatePanel::ForceShow();
  EXPECT_EQ(Shows(), 2);
}

TEST_F(Rate, APanelWhoseSceneHasGoneIsMadeAgain) {
  testing::OpenTable(world, GameType::BLACKJACK);
  RatePanel::ForceShow();
  // A NodeRef turns false once its node is destroyed, so it can be tested after the scene change
  // where a plain pointer could not.
  engine::NodeRef first = RatePanel::GetInstance().GetNode().GetRef();
  testing::OpenTable(world, GameType::BACCARAT);
  world.Frames(2);
  ASSERT_FALSE(first) << "gone with its scene";
  RatePanel::ForceShow();
  world.Frames(60);
  // Looks the panel up without creating one, so a non-null result comes from ForceShow.
  RatePanel* again = OnDemandPanel<RatePanel>::Existing();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->GetNode().ActiveInHierarchy());
  EXPECT_EQ(Shows(), 2);
}

}  // namespace
}  // namespace baize
