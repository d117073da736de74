// OnlineHooks: what the shell and the menus ask of the online layer above them: writes to the
// cloud tree, analytics events and the ad networks (reads go through the table kit's CloudRead).
// The online layer connects them; until it does, each is "offline": a write, an event or an ad
// request goes nowhere, and nothing waits on the network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/game_type.h"

namespace baize {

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
};

struct OnlineHooks {
  CloudWriter* cloudWriter = nullptr;
  AnalyticsLog* analytics = nullptr;
  AdNetworks* ads = nullptr;

  // The hooks of the current world.
  static OnlineHooks& Get();
};

}  // namespace baize
