#include "online/video_network_ads_manager.h"

#include "engine/world.h"
#include "online/ad_identifiers.h"

namespace baize {

namespace {

// Held by the world, so the static setter and every manager share one identifier.
struct VideoAdsId {
  std::string gameId;
};

StandInVideoNetwork& Network() { return StandInVideoNetwork::Get(); }

}  // namespace

void VideoNetworkAdsManager::SetAdsId(GameType /*gameType*/) {
  engine::World::Current().Singleton<VideoAdsId>().gameId = std::string(AdIdentifiers::VideoGameId());
}

const std::string& VideoNetworkAdsManager::AdsIdInterstitial() {
  return engine::World::Current().Singleton<VideoAdsId>().gameId;
}

bool VideoNetworkAdsManager::IsRewardedVideoAvailable() {
  return Network().IsReady(AdIdentifiers::VideoRewardedPlacement());
}

void VideoNetworkAdsManager::ShowRewardedVideo(std::function<void(bool)> finishCallBack) {
  // Stored before the ad is shown, so that even an immediate result finds it. A second request
  // replaces the first one's callback.
  finishCallBack_ = std::move(finishCallBack);
  ShowVideoNetworkRewardAds();
}

void VideoNetworkAdsManager::ShowVideoNetworkRewardAds() {
  // The manager holds the only lasting owner of self_, so a result that arrives after its
  // destruction fails to lock and is dropped.
  std::weak_ptr<VideoNetworkAdsManager*> self = self_;
  Network().Show(AdIdentifiers::VideoRewardedPlacement(), [self](AdShowResult result) {
    if (auto alive = self.lock()) (*alive)->HandleVideoNetworkShowResult(result);
  });
}

bool VideoNetworkAdsManager::IsInterstitialAdsAvailable() {
  engine::World::Current().GetLog().Info("PlacementState " +
                                         Network().GetPlacementState(StandInVideoNetwork::kDefaultPlacement));
  return Network().IsReady(StandInVideoNetwork::kDefaultPlacement);
}

void VideoNetworkAdsManager::ShowInterstitialAds() { Network().Show(StandInVideoNetwork::kDefaultPlacement); }

void VideoNetworkAdsManager::LoadInterstitialAds() { Network().Initialize(AdsIdInterstitial(), false); }

}  // namespace baize
