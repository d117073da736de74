// The provider of the mobile network: interstitials and a banner. It keeps one interstitial
// loading or loaded, and shows none in the first seconds of a run.
#pragma once

#include <memory>
#include <string>

#include "online/ads_template.h"
#include "online/stand_in_ad_networks.h"
#include "shell/game_type.h"

namespace baize {

class MobileNetworkAdsManager final : public AdsTemplate {
 public:
  // No interstitial shows earlier in a run than this, in engine seconds.
  static constexpr double kEarliestShowSeconds = 20;

  MobileNetworkAdsManager();

  // The interstitial unit of that game, for the providers of this and later scenes.
  static void SetAdsId(GameType gameType);
  static const std::string& AdsIdInterstitial();

  bool IsRewardedVideoAvailable() override { return false; }
  void ShowRewardedVideo(std::function<void(bool)> finishCallBack) override;
  bool IsBannerAdsAvailable() override { return true; }
  void ShowBannerAds(BannerAdsPos position) override;
  void HideBannerAds() override;
  bool IsInterstitialAdsAvailable() override;
  void ShowInterstitialAds() override;
  void LoadInterstitialAds() override;

  int CountShowFail() const { return countShowFail_; }
  bool HasInterstitial() const { return interstitial_ != nullptr; }

 private:
  void Init();

  bool allowShowAds_ = false;
  std::unique_ptr<StandInBannerView> bannerView_;
  std::unique_ptr<StandInInterstitial> interstitial_;
  int countShowFail_ = 0;
  // Answers of the network come later; they reach this provider only while it lives.
  std::shared_ptr<MobileNetworkAdsManager*> self_ = std::make_shared<MobileNetworkAdsManager*>(this);
};

}  // namespace baize
