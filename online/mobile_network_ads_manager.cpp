/*
 * Shows one banner and one interstitial at a time. The interstitial unit lives in a world
 * singleton that LoadInterstitialAds reads, so SetAdsId has to run before the first load. Each
 * load replaces the interstitial object, while the banner view is made on first show and kept
 * until a load failure drops it.
 */
#include "online/mobile_network_ads_manager.h"

#include "engine/world.h"
#include "online/ad_identifiers.h"

namespace baize {

namespace {

struct MobileAdsId {
  std::string interstitial;
};

engine::World& World() { return engine::World::Current(); }
engine::Log& Log() { return World().GetLog(); }

}  // namespace

MobileNetworkAdsManager::MobileNetworkAdsManager() { Init(); }

void MobileNetworkAdsManager::Init() { StandInMobileNetwork::Initialize(AdIdentifiers::MobileAppId()); }

void MobileNetworkAdsManager::SetAdsId(GameType gameType) {
  World().Singleton<MobileAdsId>().interstitial = std::string(AdIdentifiers::MobileInterstitialUnit(gameType));
}

const std::string& MobileNetworkAdsManager::AdsIdInterstitial() {
  return World().Singleton<MobileAdsId>().interstitial;
}

// This network serves no rewarded videos: the asker hears at once that none was watched.
void MobileNetworkAdsManager::ShowRewardedVideo(std::function<void(bool)> finishCallBack) {
  if (finishCallBack) finishCallBack(false);
}

void MobileNetworkAdsManager::ShowBannerAds(BannerAdsPos /*position*/) {
  if (isBannerShowing_) return;
  // Set before the load starts, because the load's answer shows the banner only while this is
  // true.
  allowShowAds_ = true;
  if (bannerView_) {
    bannerView_->Show();
    return;
  }
  bannerView_ = std::make_unique<StandInBannerView>(std::string(AdIdentifiers::MobileBannerUnit()));
  isBannerShowing_ = false;
  std::weak_ptr<MobileNetworkAdsManager*> self = self_;
  bannerView_->LoadAd(
      [self] {
        auto alive = self.lock();
        if (!alive) return;
        MobileNetworkAdsManager& provider = **alive;
        // HideBannerAds may have cleared allowShowAds_ while the load ran; the banner then stays
        // hidden when its answer comes.
        if (provider.allowShowAds_ && provider.bannerView_) {
          provider.bannerView_->Show();
          provider.isBannerShowing_ = true;
        }
      },
      [self](const std::string& why) {
        Log().Info("banner failed to load: " + why);
        // Dropping the failed view makes the next ShowBannerAds create and load a new one.
        if (auto alive = self.lock()) {
          (*alive)->bannerView_.reset();
          (*alive)->isBannerShowing_ = false;
        }
      });
}

void MobileNetworkAdsManager::HideBannerAds() {
  if (!bannerView_) return;
  bannerView_->Hide();
  allowShowAds_ = false;
}

bool MobileNetworkAdsManager::IsInterstitialAdsAvailable() {
  // Without an earlier LoadInterstitialAds this answers false and starts no load.
  if (!interstitial_) return false;
  if (!interstitial_->IsLoaded()) LoadInterstitialAds();
  return interstitial_->IsLoaded();
}

void MobileNetworkAdsManager::ShowInterstitialAds() {
  if (interstitial_ && interstitial_->IsLoaded()) {
    // Too early is not a failure: the loaded ad and countShowFail_ stay as they are, so a later
    // call can show it.
    if (World().GetClock().GameTime() < kEarliestShowSeconds) return;
    interstitial_->Show();
    // Calls without a loaded ad count 1, 2, 3 and only the first loads; zero here lets the next
    // such call load again.
    countShowFail_ = 0;
    LoadInterstitialAds();
    return;
  }
  // One load per run of failed requests: the rest wait until an ad has shown again.
  if (++countShowFail_ == 1) LoadInterstitialAds();
}

void MobileNetworkAdsManager::LoadInterstitialAds() {
  interstitial_ = std::make_unique<StandInInterstitial>(AdsIdInterstitial());
  // Copied for the log callbacks, since SetAdsId may change the shared string before the answer
  // comes.
  const std::string unit = AdsIdInterstitial();
  interstitial_->LoadAd([unit] { Log().Info("interstitial loaded: " + unit); },
                        [unit](const std::string& why) { Log().Info("interstitial failed to load: " + why); });
}

}  // namespace baize
