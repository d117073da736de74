// AdsManager: the one way from the tables, the start scenes and the slot machine to the ad
// networks. It keeps the providers in priority order, paces interstitials after rounds and on
// watch-for-chips offers, and holds the rewarded-offer settings of the cloud configuration.
//
// In ordinary play no ad shows: a preload and a banner do nothing, the after-round check runs
// only once forced from the statistics panel, and every show needs the player to have at most
// one free refill left. Callers grant their rewards whatever happened.
//
// A scene component: the one on the open scene is the instance, and lives with its scene.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "online/ads_template.h"
#include "shell/game_type.h"
#include "shell/online_hooks.h"

namespace baize {

// The rounds played so far, which the statistics keep; fewer rounds space interstitials wider.
class RoundTotal {
 public:
  virtual ~RoundTotal() = default;
  // With ALL_IN_ONE: over every game.
  virtual int GetTotalRound(GameType gameType) const = 0;
};

class AdsManager final : public engine::Component, public AdSettings {
 public:
  using AdProvider = AdSettings::AdProvider;

  static constexpr double kArmAfterRoundBack = 79;
  static constexpr double kArmWatchOfferBack = 69;
  static constexpr double kWatchOfferGap = 15;
  static constexpr double kWatchOfferSettle = 20;
  static constexpr double kSlotMachineArmBack = 60;

  // The instance of the open scene, or none.
  static AdsManager* GetInstancce();
  // The identifiers of that game for both networks, for this scene and later ones.
  static void SetAdsId(GameType gameType);
  // Where the round total comes from; none counts as no rounds.
  static void SetRoundTotal(const RoundTotal* source);
  static std::string_view ProviderName(AdProvider provider);
  static bool Find(const std::vector<int>& input, int value);

  void SetAdsPriority(AdProvider provider) override;
  void ConfigAdReward(int adRewardType, int interval) override;
  void LoadInterstitialAds(AdProvider /*provider*/) {}
  void ShowInterstitialAds(AdProvider provider);
  void CheckAndShowInterstitialAds();
  void CheckAndShowInterstitialAdsNotEnoughMoney();
  void ForceShowInterstitialAds() { ShowInterstitialAds(AdProvider::AUTO); }
  void InitAdsStartTime();
  bool CanShowInterstitial();
  void ShowBannerAds(AdProvider /*provider*/) {}
  void HideBannerAds(AdProvider provider);
  bool CanShowBanner();
  bool IsBannerAdsShowing(AdProvider provider);
  bool IsVideoAdsAvailable(AdProvider provider);
  // callBack hears whether a video was watched to its end; false when none could show.
  void ShowRewardedVideo(std::function<void(bool)> callBack, AdProvider provider);
  float GetFactorDelayAds() const;

  // Set only by the statistics panel's hidden gesture; lasts as long as this instance.
  void SetForceShowAds() { forceShowAds_ = true; }
  bool ForceShowAds() const { return forceShowAds_; }
  // The provider of that network, or none.
  AdsTemplate* Provider(AdProvider provider) const;
  std::vector<AdProvider> Order() const;
  double LastTimeShowInterstitialAds() const { return lastTimeShowInterstitialAds_; }
  static double LastTimeShowInterstitialAdsNotEnoughMoney();

  bool EnableSurveyAds = false;
  bool EnableVideoNetworkReward = false;
  bool EnableRewardAds = false;
  int AdsRewardType = 0;
  int WinAdRewardInterval = 3;

 protected:
  void Awake() override;
  void OnDestroyed() override;

 private:
  // The providers that a choice names: AUTO all in order, a network its own if it has one.
  std::vector<std::pair<AdProvider, AdsTemplate*>> Chosen(AdProvider provider) const;
  static double Now();

  std::vector<std::pair<AdProvider, std::unique_ptr<AdsTemplate>>> listAds_;
  float interstitialAdsInterval_ = 120;
  double lastTimeShowInterstitialAds_ = 0;
  bool forceShowAds_ = false;
};

}  // namespace baize
