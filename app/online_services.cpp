/*
 * Wires the online services into the hook objects that the lower layers call through.
 * ConnectOnlineServices takes the services from the world's singletons, fills the hooks that are
 * still empty and adds a network checker. Ads go through an adapter that looks up the open scene's
 * manager for each request, so the hook itself need not change with the scene. AddOnlineServices
 * asks for that manager while a scene is being built.
 */
#include "app/online_services.h"

#include <memory>

#include "engine/world.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "online/image_downloader.h"
#include "online/network_checker.h"
#include "online/rate_panel.h"
#include "shell/online_hooks.h"
#include "shell/ui_hooks.h"
#include "stats/stat_controller.h"
#include "stats/stat_hooks.h"
#include "tablekit/table_kit_hooks.h"

namespace baize::app {

namespace {

using AdProvider = AdSettings::AdProvider;

// Looked up at each call and not stored: the manager belongs to a scene, and a kept reference
// would dangle once that scene had gone.
AdsManager& OpenSceneAds() { return engine::World::Current().SceneSingleton<AdsManager>("adsManager"); }

// The shell, menus and tables reach the ad orchestration of whichever scene is open.
class OpenSceneAdNetworks final : public AdNetworks, public AdSettings {
 public:
  void SetAdsId(GameType gameType) override { AdsManager::SetAdsId(gameType); }
  void ShowBannerAds() override { OpenSceneAds().ShowBannerAds(AdProvider::AUTO); }
  bool CanShowInterstitial() const override { return OpenSceneAds().CanShowInterstitial(); }
  void ForceShowInterstitialAds() override { OpenSceneAds().ForceShowInterstitialAds(); }
  void LoadInterstitialAds() override { OpenSceneAds().LoadInterstitialAds(AdProvider::AUTO); }
  // True means that a video was started, and watched goes along with it to carry the outcome. On
  // false, watched is dropped without being called, so the caller has to ask again.
  bool ShowRewardedVideo(std::function<void(bool)> watched) override {
    AdsManager& ads = OpenSceneAds();
    if (ads.IsVideoAdsAvailable(AdProvider::AUTO)) {
      ads.ShowRewardedVideo(std::move(watched), AdProvider::AUTO);
      return true;
    }
    // Only the video network serves them: it starts loading for the next ask.
    if (AdsTemplate* video = ads.Provider(AdProvider::VIDEO_NETWORK)) video->LoadInterstitialAds();
    return false;
  }
  void SetAdsPriority(AdProvider provider) override { OpenSceneAds().SetAdsPriority(provider); }
  void ConfigAdReward(int adRewardType, int interval) override {
    OpenSceneAds().ConfigAdReward(adRewardType, interval);
  }
};

// The statistics count the rounds that space interstitials.
class StatRounds final : public RoundTotal {
 public:
  int GetTotalRound(GameType gameType) const override { return StatController::GetTotalRound(gameType); }
};

// Kept as one world singleton because the hooks hold bare pointers to its members, which must
// outlive the separate scenes.
struct OnlineServices {
  OpenSceneAdNetworks ads;
  StatRounds rounds;
  RatePanelPrompt rate;
};

// The hook comes by reference so that the assignment reaches its owner's field. U may differ from
// T, which lets a concrete service convert to the hook's interface type.
template <class T, class U>
void ConnectIfEmpty(T*& hook, U* service) {
  if (hook == nullptr) hook = service;
}

}  // namespace

void ConnectOnlineServices(engine::World& world) {
  OnlineServices& services = world.Singleton<OnlineServices>();
  AnalManager& analytics = world.Singleton<AnalManager>();
  OnlineHooks& online = world.Singleton<OnlineHooks>();
  ConnectIfEmpty(online.analytics, &analytics);
  ConnectIfEmpty(online.ads, &services.ads);
  TableKitHooks& tables = world.Singleton<TableKitHooks>();
  ConnectIfEmpty(tables.analytics, &analytics);
  ConnectIfEmpty(tables.ads, &services.ads);
  ConnectIfEmpty(tables.rate, &services.rate);
  ConnectIfEmpty(world.Singleton<UiHooks>().images, &WebImageDownloader::GetInstance());
  // Set without a test for an earlier value, unlike the hooks around it.
  AdsManager::SetRoundTotal(&services.rounds);
  StatHooks& stats = world.Singleton<StatHooks>();
  if (!stats.logStatPanel)
    stats.logStatPanel = [](std::string_view page) { AnalManager::GetInstance().LogStatPanel(page); };
  // The manager is found when the lambda runs, so the call reaches the scene open at that time,
  // not the one open at connection.
  if (!stats.forceShowAds) stats.forceShowAds = [] { OpenSceneAds().SetForceShowAds(); };
  if (!stats.forceShowRatePrompt) stats.forceShowRatePrompt = [] { RatePanel::ForceShow(); };
  // The collection's ad identifiers, until an edition's start scene chooses its own.
  if (online.ads == &services.ads) AdsManager::SetAdsId(GameType::ALL_IN_ONE);
  // Hangs under the persistent root, so that a change of scene does not take it away.
  engine::Node& checker = engine::Node::Create(world.PersistentRoot(), "networkChecker");
  checker.AddComponent<NetworkChecker>(kNetworkProbeAddress, kNetworkProbeTimeOut, kNetworkProbeInterval);
}

void AddOnlineServices(engine::Node& root) { root.GetWorld().SceneSingleton<AdsManager>("adsManager"); }

}  // namespace baize::app
