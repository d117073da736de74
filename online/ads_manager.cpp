/*
 * Chooses which ad provider acts and when an interstitial may come up. Awake builds the two
 * providers in priority order; a show with AUTO walks that list and the first ready one takes it.
 * Two clocks pace interstitials: the one after rounds belongs to the component and starts anew
 * with each instance, the one for watch offers sits in state shared across scenes. Both read 0 as
 * not yet armed, and a check that finds 0 only arms its clock.
 */
#include "online/ads_manager.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "online/mobile_network_ads_manager.h"
#include "online/video_network_ads_manager.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

// Shared by every scene of the run.
struct AdsShared {
  engine::Ref<engine::Component> instance;
  // Borrowed, not owned: the source must outlive its use here or be replaced through
  // SetRoundTotal.
  const RoundTotal* roundTotal = nullptr;
  double lastTimeShowInterstitialAdsNotEnoughMoney = 0;
};

AdsShared& Shared() { return engine::World::Current().Singleton<AdsShared>(); }
engine::Log& Log() { return engine::World::Current().GetLog(); }

// Fewer rounds played, longer gaps.
constexpr std::pair<int, float> kRoundFactors[] = {{5, 1.5F}, {10, 1.4F}, {15, 1.3F}, {20, 1.1F}};

}  // namespace

// The downcast holds because Awake is the one place that stores a component here, and it stores an
// AdsManager.
AdsManager* AdsManager::GetInstancce() { return static_cast<AdsManager*>(Shared().instance.get()); }

void AdsManager::SetAdsId(GameType gameType) {
  VideoNetworkAdsManager::SetAdsId(gameType);
  MobileNetworkAdsManager::SetAdsId(gameType);
}

void AdsManager::SetRoundTotal(const RoundTotal* source) { Shared().roundTotal = source; }

std::string_view AdsManager::ProviderName(AdProvider provider) {
  switch (provider) {
    case AdProvider::NONE: return "NONE";
    case AdProvider::VIDEO_NETWORK: return "VIDEO_NETWORK";
    case AdProvider::SPARE_NETWORK: return "SPARE_NETWORK";
    case AdProvider::AUTO: return "AUTO";
    case AdProvider::MOBILE_NETWORK: return "MOBILE_NETWORK";
  }
  return "NONE";
}

bool AdsManager::Find(const std::vector<int>& input, int value) {
  return std::find(input.begin(), input.end(), value) != input.end();
}

double AdsManager::Now() { return engine::World::Current().GetClock().GameTime(); }

double AdsManager::LastTimeShowInterstitialAdsNotEnoughMoney() {
  return Shared().lastTimeShowInterstitialAdsNotEnoughMoney;
}

void AdsManager::Awake() {
  Shared().instance = engine::MakeRef<engine::Component>(*this);
  listAds_.clear();
  listAds_.emplace_back(AdProvider::VIDEO_NETWORK, std::make_unique<VideoNetworkAdsManager>());
  listAds_.emplace_back(AdProvider::MOBILE_NETWORK, std::make_unique<MobileNetworkAdsManager>());
  lastTimeShowInterstitialAds_ = 0;
  // A watch offer in the first seconds of a run arms a clock that this settles.
  GetWorld().Delays().After(kWatchOfferSettle, GetNode(), [] {
    double& last = Shared().lastTimeShowInterstitialAdsNotEnoughMoney;
    if (last < 1) last = Now();
  });
  interstitialAdsInterval_ = static_cast<float>(GameSetting::GetShowAdsInterval());
  ConfigAdReward(MyPlayerDataSaver::GetInt(PlayerPrefKey::RewardAdsWatchType, 0),
                 MyPlayerDataSaver::GetInt(PlayerPrefKey::WinAdRewardInterval, 3));
}

void AdsManager::OnDestroyed() {
  // The next scene's manager may already have registered itself; clearing without this test would
  // drop that one.
  if (GetInstancce() == this) Shared().instance = {};
}

AdsTemplate* AdsManager::Provider(AdProvider provider) const {
  for (const auto& [key, ads] : listAds_) {
    if (key == provider) return ads.get();
  }
  return nullptr;
}

std::vector<AdsManager::AdProvider> AdsManager::Order() const {
  std::vector<AdProvider> order;
  for (const auto& entry : listAds_) order.push_back(entry.first);
  return order;
}

std::vector<std::pair<AdsManager::AdProvider, AdsTemplate*>> AdsManager::Chosen(AdProvider provider) const {
  std::vector<std::pair<AdProvider, AdsTemplate*>> chosen;
  for (const auto& [key, ads] : listAds_) {
    if (provider == AdProvider::AUTO || key == provider) chosen.emplace_back(key, ads.get());
  }
  return chosen;
}

void AdsManager::SetAdsPriority(AdProvider provider) {
  auto found =
      std::find_if(listAds_.begin(), listAds_.end(), [provider](const auto& e) { return e.first == provider; });
  if (found == listAds_.end()) return;
  // Moves the chosen provider to the front and keeps the others in their order: video, mobile
  // becomes mobile, video. A provider not in the list changes nothing.
  std::rotate(listAds_.begin(), found, found + 1);
}

void AdsManager::ConfigAdReward(int adRewardType, int interval) {
  AdsRewardType = adRewardType;
  WinAdRewardInterval = interval;
  EnableRewardAds = AdsRewardType != 0;
  // The ones digit switches the video network's reward and the tens digit the survey, so 10 is
  // survey alone and 11 is both. Another value leaves these two flags as they were, while
  // EnableRewardAds follows any value but 0.
  switch (AdsRewardType) {
    case 0: EnableSurveyAds = false, EnableVideoNetworkReward = false; break;
    case 1: EnableSurveyAds = false, EnableVideoNetworkReward = true; break;
    case 10: EnableSurveyAds = true, EnableVideoNetworkReward = false; break;
    case 11: EnableSurveyAds = true, EnableVideoNetworkReward = true; break;
    default: break;
  }
}

void AdsManager::ShowInterstitialAds(AdProvider provider) {
  // This also holds for forced shows. The paced checks restart their clocks before calling here,
  // so a refusal still uses up their gap.
  if (UserController::GetInstance().TimeRefillMoney() > 1) return;
  // A named network gets the call without a readiness test and with no fallback to the other; only
  // AUTO looks for one that is ready.
  if (provider != AdProvider::AUTO) {
    if (AdsTemplate* ads = Provider(provider)) ads->ShowInterstitialAds();
    return;
  }
  for (const auto& [key, ads] : listAds_) {
    if (ads->IsInterstitialAdsAvailable()) {
      ads->ShowInterstitialAds();
      Log().Error("Showing ads " + std::string(ProviderName(key)));
      return;
    }
    Log().Info("ads not available: " + std::string(ProviderName(key)));
  }
  LoadInterstitialAds(AdProvider::AUTO);
}

void AdsManager::CheckAndShowInterstitialAds() {
  if (!forceShowAds_) return;
  if (lastTimeShowInterstitialAds_ == 0) {
    // Arms the clock as if an ad had shown 79 seconds ago. With an interval of 120 and a factor of
    // 1.5 the gap is 180, so a check passes 101 seconds later at the earliest.
    lastTimeShowInterstitialAds_ = Now() - kArmAfterRoundBack;
    return;
  }
  if (Now() - lastTimeShowInterstitialAds_ < static_cast<double>(interstitialAdsInterval_ * GetFactorDelayAds())) {
    return;
  }
  lastTimeShowInterstitialAds_ = Now();
  ShowInterstitialAds(AdProvider::AUTO);
}

void AdsManager::CheckAndShowInterstitialAdsNotEnoughMoney() {
  double& last = Shared().lastTimeShowInterstitialAdsNotEnoughMoney;
  if (last == 0) {
    // Going back 69 seconds exceeds the 15-second gap, so the very next offer may show an ad
    // unless the settling in Awake has moved the clock since.
    last = Now() - kArmWatchOfferBack;
    return;
  }
  if (Now() - last < kWatchOfferGap) return;
  last = Now();
  ShowInterstitialAds(AdProvider::AUTO);
}

void AdsManager::InitAdsStartTime() {
  // Arms only an unset clock, so calling it again cannot shift a running gap. It goes back 60
  // seconds instead of 79, which makes the first wait 19 seconds longer than after a round.
  if (lastTimeShowInterstitialAds_ == 0) lastTimeShowInterstitialAds_ = Now() - kSlotMachineArmBack;
}

bool AdsManager::CanShowInterstitial() {
  return std::any_of(listAds_.begin(), listAds_.end(),
                     [](const auto& e) { return e.second->IsInterstitialAdsAvailable(); });
}

void AdsManager::HideBannerAds(AdProvider provider) {
  for (const auto& [key, ads] : Chosen(provider)) ads->HideBannerAds();
}

bool AdsManager::CanShowBanner() {
  return std::any_of(listAds_.begin(), listAds_.end(), [](const auto& e) { return e.second->IsBannerAdsAvailable(); });
}

bool AdsManager::IsBannerAdsShowing(AdProvider provider) {
  const auto chosen = Chosen(provider);
  return std::any_of(chosen.begin(), chosen.end(), [](const auto& e) { return e.second->IsBannerAdsShowing(); });
}

bool AdsManager::IsVideoAdsAvailable(AdProvider provider) {
  const auto chosen = Chosen(provider);
  return std::any_of(chosen.begin(), chosen.end(), [](const auto& e) { return e.second->IsRewardedVideoAvailable(); });
}

void AdsManager::ShowRewardedVideo(std::function<void(bool)> callBack, AdProvider provider) {
  for (const auto& [key, ads] : Chosen(provider)) {
    if (ads->IsRewardedVideoAvailable()) {
      // The callback is moved into the first ready provider, so the loop must return here; going
      // on would hand an empty one to the next.
      ads->ShowRewardedVideo(std::move(callBack));
      return;
    }
  }
  if (callBack) callBack(false);
}

float AdsManager::GetFactorDelayAds() const {
  const RoundTotal* source = Shared().roundTotal;
  // Without a source the count is 0, which gives the widest gap, a factor of 1.5.
  const int rounds = source != nullptr ? source->GetTotalRound(GameType::ALL_IN_ONE) : 0;
  for (const auto& [below, factor] : kRoundFactors) {
    // The bounds must rise, since the first one above the count decides: 7 rounds pass 5, stop at
    // 10 and give 1.4. From 20 rounds on the factor is 1.
    if (rounds < below) return factor;
  }
  return 1.0F;
}

}  // namespace baize
