// AdsTemplate: what the ad orchestration asks of one ad network's provider. Each provider hides
// its network's client behind these calls and reports readiness; none blocks.
#pragma once

#include <functional>

namespace baize {

class AdsTemplate {
 public:
  enum class BannerAdsPos : int { TOP = 0, BOTTOM = 1 };

  virtual ~AdsTemplate() = default;

  virtual bool IsRewardedVideoAvailable() = 0;
  // finishCallBack learns whether the video was watched to its end.
  virtual void ShowRewardedVideo(std::function<void(bool)> finishCallBack) = 0;
  virtual bool IsBannerAdsAvailable() = 0;
  virtual bool IsBannerAdsShowing() { return isBannerShowing_; }
  virtual void ShowBannerAds(BannerAdsPos position) = 0;
  virtual void HideBannerAds() = 0;
  virtual bool IsInterstitialAdsAvailable() = 0;
  virtual void ShowInterstitialAds() = 0;
  virtual void LoadInterstitialAds() = 0;

 protected:
  // The stored reward callback, if there is one; a video shown without one rewards nobody.
  void CallFinish(bool finished) const {
    if (finishCallBack_) finishCallBack_(finished);
  }

  std::function<void(bool)> finishCallBack_;
  bool isBannerShowing_ = false;
};

}  // namespace baize
