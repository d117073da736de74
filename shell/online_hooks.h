// OnlineHooks: what the shell and the menus ask of the online layer above them: reads and
// writes of the cloud tree, analytics events and the ad networks.
// The online layer connects them; until it does, each is "offline": a write, an event or an ad
// request goes nowhere, and nothing waits on the network.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/game_type.h"
#include "shell/jackpot_types.h"
#include "shell/value_parsers.h"

namespace baize {

// The cloud database as the layers below the online one read it.
class CloudReader {
 public:
  virtual ~CloudReader() = default;
  // Reads the value at the path of child names below the database root and answers once, on the
  // main thread: the value, or none when the read failed or found nothing.
  virtual void RequestGetData(std::vector<std::string> path, std::function<void(AnyValue)> done) = 0;
  // The same, telling a failed read (false) from a missing node (true, with none).
  virtual void RequestGetResult(std::vector<std::string> path, std::function<void(bool, AnyValue)> done) {
    RequestGetData(std::move(path), [done = std::move(done)](AnyValue value) { done(true, std::move(value)); });
  }
};

class CloudWriter {
 public:
  virtual ~CloudWriter() = default;
  // Adds amount to the number at the path of child names; fire and forget.
  virtual void IncreaseBy(const std::vector<std::string>& path, int64_t amount) = 0;
};

class AnalyticsLog {
 public:
  virtual ~AnalyticsLog() = default;
  // Each names the game open now itself: a scene switch logs the game being left.
  virtual void LogOpenGame(bool isFromStatPanel) = 0;
  virtual void LogOpenIsolateGame() = 0;
  virtual void LogOpenSlotMachine() = 0;
};

class AdNetworks {
 public:
  virtual ~AdNetworks() = default;
  // The identifiers of one edition (ALL_IN_ONE for the collection), for both networks.
  virtual void SetAdsId(GameType gameType) = 0;
  virtual void ShowBannerAds() = 0;
  virtual bool CanShowInterstitial() const = 0;
  virtual void ForceShowInterstitialAds() = 0;
  virtual void LoadInterstitialAds() = 0;
  // A rewarded video, if one is ready: watched hears whether it was seen to the end. Returns
  // false, and starts one loading, when none is ready yet.
  virtual bool ShowRewardedVideo(std::function<void(bool)> watched) = 0;
};

// What the tables ask of the online layer: session and jackpot events, the cloud's ad settings
// and the rate prompt.
class TableAnalytics {
 public:
  virtual ~TableAnalytics() = default;
  virtual void LogSessionStart() = 0;
  virtual void LogSessionEnd() = 0;
  virtual void LogJackPotWin(PokerJackpotType type) = 0;
};

// The ad orchestration's settings that the cloud configuration changes.
class AdSettings {
 public:
  enum class AdProvider : int { NONE = 0, VIDEO_NETWORK = 1, SPARE_NETWORK = 2, AUTO = 3, MOBILE_NETWORK = 4 };
  virtual ~AdSettings() = default;
  // Moves the provider to the front of those tried.
  virtual void SetAdsPriority(AdProvider provider) = 0;
  virtual void ConfigAdReward(int adRewardType, int interval) = 0;
};

class RatePrompt {
 public:
  virtual ~RatePrompt() = default;
  virtual void IncreaseCounter() = 0;
  // Shows the prompt if its rule allows.
  virtual void RequestShow() = 0;
};

struct OnlineHooks {
  CloudReader* cloudReader = nullptr;
  CloudWriter* cloudWriter = nullptr;
  AnalyticsLog* analytics = nullptr;
  AdNetworks* ads = nullptr;

  // The hooks of the current world.
  static OnlineHooks& Get();
};

}  // namespace baize
