// The provider of the video network: interstitials and rewarded videos under one game
// identifier. A rewarded video tells its asker whether it was watched to the end.
#pragma once

#include <memory>
#include <string>

#include "online/ads_template.h"
#include "online/stand_in_ad_networks.h"
#include "shell/game_type.h"

namespace baize {

class VideoNetworkAdsManager final : public AdsTemplate {
 public:
  // The same identifier for every game.
  static void SetAdsId(GameType gameType);
  static const std::string& AdsIdInterstitial();

  bool IsRewardedVideoAvailable() override;
  bool IsVideoNetworkAdsAvailable() { return IsRewardedVideoAvailable(); }
  void ShowRewardedVideo(std::function<void(bool)> finishCallBack) override;
  void ShowVideoNetworkRewardAds();
  bool IsBannerAdsAvailable() override { return true; }
  void ShowBannerAds(BannerAdsPos /*position*/) override {}
  void HideBannerAds() override {}
  bool IsInterstitialAdsAvailable() override;
  void ShowInterstitialAds() override;
  void LoadInterstitialAds() override;

 private:
  void HandleVideoNetworkShowResult(AdShowResult result) const { CallFinish(result == AdShowResult::Finished); }

  std::shared_ptr<VideoNetworkAdsManager*> self_ = std::make_shared<VideoNetworkAdsManager*>(this);
};

}  // namespace baize
