// The ad orchestration: provider order, reward modes, the pacing of after-round and watch-offer
// interstitials, the refill rule, and the stand-in networks behind the providers.
#include "online/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/widgets.h"
#include "online/mobile_network_ads_manager.h"
#include "online/video_network_ads_manager.h"
#include "shell/user_controller.h"
#include "tests/online/online_test_support.h"

namespace baize {
namespace {

using AdProvider = AdsManager::AdProvider;
using enum AdProvider;

// Answers every game type with the same number, so a test sets the round total by writing
// `rounds`. The write also takes effect after the manager has been given the pointer, which the
// pacing cases rely on.
struct FixedRounds final : RoundTotal {
  int rounds = 0;
  int GetTotalRound(GameType /*gameType*/) const override { return rounds; }
};

// A blackjack table's scene with its orchestration, one free refill left, and a record of shows.
struct AdsScene {
  // The log sink goes in first so that a show logged later in the setup is recorded too. The
  // manager's ids and round source are static and are set before the component is created.
  AdsScene() {
    world->GetLog().SetSink([this](engine::LogLevel, std::string_view line) {
      // The prefix is 12 characters long, so "Showing ads MOBILE_NETWORK" is recorded as
      // "MOBILE_NETWORK". A change to the logged wording would leave `shown` empty and break the
      // tests that count shows.
      if (line.starts_with("Showing ads ")) shown.emplace_back(line.substr(12));
    });
    testing::OpenTable(world, GameType::BLACKJACK);
    AdsManager::SetAdsId(GameType::ALL_IN_ONE);
    AdsManager::SetRoundTotal(&rounds);
    // With two refills left interstitials are held back, so the scene starts with one. The refill
    // test raises it to 2 to see them stop.
    UserController::GetInstance().TimeRefillMoney(1);
    ads = &engine::Node::Create(world->SceneRoot(), "ads").AddComponent<AdsManager>();
    world.Frames(1);
  }
  // The mobile network first, with an interstitial loaded and one ready again after each show.
  void ReadyMobileNetwork() {
    ads->SetAdsPriority(MOBILE_NETWORK);
    ads->Provider(MOBILE_NETWORK)->LoadInterstitialAds();
    world.Frames(static_cast<int>(kStandInLoadSeconds * 60) + 2);
  }
  // The time is a point on the world's clock and not a delay, so successive calls within a scene
  // must use rising times.
  void At(double seconds, const std::function<void()>& call) {
    testing::RunTo(world, seconds);
    call();
  }

  testing::TestWorld world;
  FixedRounds rounds;
  AdsManager* ads = nullptr;
  std::vector<std::string> shown;
};

// GoogleTest builds a new fixture object for each test, so each one gets its own world, its own
// manager and an empty `shown`.
class Ads : public ::testing::Test, protected AdsScene {};

TEST_F(Ads, APriorityMovesOnlyANetworkThatHasAProviderToTheFront) {
  EXPECT_EQ(ads->Order(), (std::vector{VIDEO_NETWORK, MOBILE_NETWORK}));
  ads->SetAdsPriority(MOBILE_NETWORK);
  EXPECT_EQ(ads->Order(), (std::vector{MOBILE_NETWORK, VIDEO_NETWORK}));
  // The mobile network is in front at this point, so an ignored value can be told apart from one
  // that puts the starting order back.
  for (AdProvider none : {NONE, SPARE_NETWORK, AUTO}) ads->SetAdsPriority(none);
  EXPECT_EQ(ads->Order(), (std::vector{MOBILE_NETWORK, VIDEO_NETWORK}));
  ads->SetAdsPriority(VIDEO_NETWORK);
  EXPECT_EQ(ads->Order(), (std::vector{VIDEO_NETWORK, MOBILE_NETWORK}));
}

TEST_F(Ads, RewardModesSetTheSurveyAndVideoFlagsAndOtherModesLeaveThem) {
  struct Case {
    int mode;
    bool survey, video, reward;
  };
  // The cases run in order on one manager. Mode 5 is checked right after mode 10 and must still
  // find the survey on and the video off, while mode 0 clears both. In each row rewards are on
  // when at least one of the two flags is.
  for (const Case& c : {Case{11, true, true, true}, Case{0, false, false, false}, Case{1, false, true, true},
                        Case{10, true, false, true}, Case{5, true, false, true}, Case{0, false, false, false}}) {
    ads->ConfigAdReward(c.mode, 7);
    EXPECT_EQ(ads->EnableSurveyAds, c.survey) << c.mode;
    EXPECT_EQ(ads->EnableVideoNetworkReward, c.video) << c.mode;
    EXPECT_EQ(ads->EnableRewardAds, c.reward) << c.mode;
    EXPECT_EQ(ads->WinAdRewardInterval, 7);
  }
}

TEST(AdsPacing, AfterRoundInterstitialsWaitTheGamesIntervalStretchedForFewRounds) {
  struct Case {
    int rounds;
    double due;
  };
  // Armed at 100 s, the clock reads 21 s; blackjack's interval is 135 s.
  for (const Case& c : {Case{20, 156}, Case{4, 223.5}}) {
    // A scene is built per case because the second case needs a clock that has not been armed and
    // an empty record of shows.
    AdsScene run;
    run.rounds.rounds = c.rounds;
    run.ReadyMobileNetwork();
    // Without this flag the after-round check neither arms the clock nor shows an ad, as the next
    // test establishes.
    run.ads->SetForceShowAds();
    run.At(100, [&] { run.ads->CheckAndShowInterstitialAds(); });
    EXPECT_NEAR(run.ads->LastTimeShowInterstitialAds(), 21, 0.02) << "the first round only arms the clock";
    // The two calls bracket the due time: 0.05 s early shows nothing and 0.02 s late shows the ad.
    // At 60 frames a second a frame is about 0.017 s, so the late margin is just over one frame.
    run.At(c.due - 0.05, [&] { run.ads->CheckAndShowInterstitialAds(); });
    EXPECT_TRUE(run.shown.empty()) << c.rounds;
    run.At(c.due + 0.02, [&] { run.ads->CheckAndShowInterstitialAds(); });
    EXPECT_EQ(run.shown, std::vector<std::string>{"MOBILE_NETWORK"}) << c.rounds;
    // By now another interstitial has had time to load, so it is the restarted clock that holds
    // the second show back and not a lack of ads.
    run.At(c.due + 1.5, [&] { run.ads->CheckAndShowInterstitialAds(); });
    EXPECT_EQ(run.shown.size(), 1U) << "the clock starts again at the show";
  }
}

TEST_F(Ads, OrdinaryPlayShowsNothingWithoutTheForcedFlag) {
  ReadyMobileNetwork();
  // The times reach well past both due times of the pacing test, 156 s and 223.5 s, with an
  // interstitial loaded. The missing flag is thus the reason that nothing shows.
  for (double t : {30.0, 200.0, 400.0, 800.0}) At(t, [&] { ads->CheckAndShowInterstitialAds(); });
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(ads->LastTimeShowInterstitialAds(), 0) << "never even armed";
}

TEST_F(Ads, WatchOffersShowAtMostOneInFifteenSecondsAndTheFirstOnlyArms) {
  ReadyMobileNetwork();
  At(10, [&] { ads->CheckAndShowInterstitialAdsNotEnoughMoney(); });
  // This clock is read through a static function and is separate from the after-round one. The
  // first offer, made at 10 s, moves it to -59 without showing anything.
  EXPECT_NEAR(AdsManager::LastTimeShowInterstitialAdsNotEnoughMoney(), -59, 0.02);
  At(30, [&] { ads->CheckAndShowInterstitialAdsNotEnoughMoney(); });
  EXPECT_TRUE(shown.empty()) << "the clock was settled at 20 s";
  // Fifteen seconds after 20 s is 35 s, and the extra 0.02 s covers one frame. Counted from this
  // show the next would be due at about 50 s, so the call at 45 s adds nothing.
  At(35.02, [&] { ads->CheckAndShowInterstitialAdsNotEnoughMoney(); });
  EXPECT_EQ(shown.size(), 1U);
  At(45, [&] { ads->CheckAndShowInterstitialAdsNotEnoughMoney(); });
  EXPECT_EQ(shown.size(), 1U);
}

TEST_F(Ads, WithTwoRefillsLeftNothingShowsAndNoAdTouchesTheBankroll) {
  ReadyMobileNetwork();
  UserController& user = UserController::GetInstance();
  const Money bankroll = user.BankRoll();
  // At 40 s the mobile network is past its first 20 seconds, in which it keeps a loaded
  // interstitial back.
  At(40, [&] { ads->ForceShowInterstitialAds(); });
  EXPECT_EQ(shown.size(), 1U) << "one refill left: the slot machine's offer shows";
  user.TimeRefillMoney(2);
  // Two seconds let the next interstitial load. The two calls below are then refused because of
  // the refill count, and the availability check confirms that an ad was there to show.
  world.Frames(120);
  ads->ForceShowInterstitialAds();
  // Naming the network directly must obey the refill rule as well as going through the provider
  // order.
  ads->ShowInterstitialAds(MOBILE_NETWORK);
  EXPECT_EQ(shown.size(), 1U);
  EXPECT_TRUE(ads->Provider(MOBILE_NETWORK)->IsInterstitialAdsAvailable()) << "still there for later";
  EXPECT_EQ(user.BankRoll(), bankroll);
}

TEST_F(Ads, ANetworkWithoutAProviderAndAVideoWithoutACallbackDoNothing) {
  bool answered = false;
  // Starts as true so that the false expected below can come only from the callback.
  bool watched = true;
  ads->ShowInterstitialAds(SPARE_NETWORK);
  ads->HideBannerAds(SPARE_NETWORK);
  EXPECT_FALSE(ads->IsBannerAdsShowing(SPARE_NETWORK));
  EXPECT_FALSE(ads->IsVideoAdsAvailable(SPARE_NETWORK));
  ads->ShowRewardedVideo(
      [&](bool result) {
        answered = true;
        watched = result;
      },
      SPARE_NETWORK);
  // No frame has run since the request, so the callback must have been called before
  // ShowRewardedVideo returned.
  EXPECT_TRUE(answered) << "told at once that no video could play";
  EXPECT_FALSE(watched);
  AdsTemplate& video = *ads->Provider(VIDEO_NETWORK);
  video.LoadInterstitialAds();
  world.Frames(70);
  // Goes to the provider itself, past the manager, so no reward callback is set when the view is
  // finished. Finishing it and running on for 60 frames must still work.
  static_cast<VideoNetworkAdsManager&>(video).ShowVideoNetworkRewardAds();
  AdStandInView* view = AdStandInView::Current();
  ASSERT_NE(view, nullptr);
  view->OnClickFinish();
  world.Frames(60);
}

// Asking whether an interstitial is ready reports the network's state; it is not a fault, so the
// tools that stop at every warning or error keep playing.
TEST_F(Ads, AskingForAnInterstitialBeforeTheVideoNetworkStartsLogsNoFault) {
  // Compares with the count at this moment and not with zero, so a warning from the scene's setup
  // does not matter.
  const uint64_t before = world->GetLog().WarningCount();
  EXPECT_FALSE(ads->Provider(VIDEO_NETWORK)->IsInterstitialAdsAvailable());
  EXPECT_EQ(world->GetLog().WarningCount(), before) << world->GetLog().LastWarning();
}

// The video stand-in tells the reward callback whether it was watched or skipped.
TEST_F(Ads, ARewardedVideoTellsItsCallbackWhetherItWasWatchedToTheEnd) {
  EXPECT_FALSE(ads->IsVideoAdsAvailable(AUTO)) << "not ready until loaded";
  ads->Provider(VIDEO_NETWORK)->LoadInterstitialAds();
  world.Frames(30);
  EXPECT_FALSE(ads->IsVideoAdsAvailable(AUTO));
  world.Frames(40);
  std::vector<bool> results;
  // The second pass depends on the first: showing a video starts the next load, and the 90 frames
  // at the end of the pass give it time to finish. "confirm" reports true and "cancel" reports
  // false, in that order.
  for (const char* tap : {"confirm", "cancel"}) {
    ASSERT_TRUE(ads->IsVideoAdsAvailable(AUTO)) << tap;
    ads->ShowRewardedVideo([&](bool watched) { results.push_back(watched); }, AUTO);
    EXPECT_FALSE(ads->IsVideoAdsAvailable(AUTO)) << "the next one loads after this one";
    AdStandInView* view = AdStandInView::Current();
    ASSERT_NE(view, nullptr);
    view->GetNode().Require(tap).GetComponent<engine::Button>()->Tap();
    world.Frames(90);
  }
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(Ads, TheMobileNetworkWaitsOutTheRunsFirstSecondsAndReloadsOnceForFailedShows) {
  auto& mobile = *static_cast<MobileNetworkAdsManager*>(ads->Provider(MOBILE_NETWORK));
  // Nothing is loaded yet, so both calls fail and are counted. The first starts a load and the
  // second finds it already under way.
  mobile.ShowInterstitialAds();
  mobile.ShowInterstitialAds();
  EXPECT_EQ(mobile.CountShowFail(), 2);
  EXPECT_TRUE(mobile.HasInterstitial()) << "one load for both";
  world.Frames(70);
  ASSERT_TRUE(mobile.IsInterstitialAdsAvailable());
  // An interstitial is loaded, but the world is little more than a second old, so the call must
  // leave it unspent.
  mobile.ShowInterstitialAds();
  EXPECT_TRUE(mobile.IsInterstitialAdsAvailable()) << "kept for later, before 20 s";
  // Just past 20 s the kept interstitial is shown, and a successful show sets the failure count
  // back from 2 to 0.
  At(21, [&] { mobile.ShowInterstitialAds(); });
  EXPECT_EQ(mobile.CountShowFail(), 0);
  EXPECT_FALSE(mobile.IsInterstitialAdsAvailable()) << "spent; the next one is loading";
  AdStandInView* view = AdStandInView::Current();
  ASSERT_NE(view, nullptr);
  view->GetNode().Require("cancel").GetComponent<engine::Button>()->Tap();
  world.Frames(60);
  EXPECT_EQ(AdStandInView::Current(), nullptr) << "closed";
}

TEST_F(Ads, IdentifiersFollowTheGameForTheMobileNetworkOnly) {
  // The id is static state that SetAdsId changes, so it is copied into a string before the next
  // game is set. Sic bo and war give the same interstitial id, while red dog has one of its own.
  MobileNetworkAdsManager::SetAdsId(GameType::SICBO);
  const std::string shared = MobileNetworkAdsManager::AdsIdInterstitial();
  MobileNetworkAdsManager::SetAdsId(GameType::WAR);
  EXPECT_EQ(MobileNetworkAdsManager::AdsIdInterstitial(), shared) << "no unit of their own";
  MobileNetworkAdsManager::SetAdsId(GameType::RED_DOG);
  EXPECT_NE(MobileNetworkAdsManager::AdsIdInterstitial(), shared);
  VideoNetworkAdsManager::SetAdsId(GameType::SICBO);
  const std::string video = VideoNetworkAdsManager::AdsIdInterstitial();
  VideoNetworkAdsManager::SetAdsId(GameType::RED_DOG);
  EXPECT_EQ(VideoNetworkAdsManager::AdsIdInterstitial(), video);
  // Guards the comparison above, which two empty ids would also pass.
  EXPECT_FALSE(video.empty());
}

}  // namespace
}  // namespace baize
