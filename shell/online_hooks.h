// OnlineHooks: what the shell and the menus ask of the online layer above them: the cloud
// tree, analytics events and the ad networks. The online layer connects them; until it does,
// each answers "offline" at once: a read fails, an event or an ad request goes nowhere, and
// nothing waits on the network.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_type.h"
#include "shell/value_parsers.h"

namespace baize {

// A node of the cloud tree as read: one value, or a dictionary of values by key.
struct CloudValue {
  AnyValue value;                          // none for a dictionary or a missing node
  std::map<std::string, AnyValue> fields;  // a dictionary's children
};

using CloudPath = std::vector<std::string>;

class CloudTree {
 public:
  virtual ~CloudTree() = default;
  // Reads the node once. `done` comes exactly once, on the main thread: the node, or nothing
  // when the read failed.
  virtual void ReadOnce(const CloudPath& path, std::function<void(std::optional<CloudValue>)> done) = 0;
  // Adds amount to the number at path; fire and forget.
  virtual void IncreaseBy(const CloudPath& path, int64_t amount) = 0;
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
  CloudTree* cloud = nullptr;
  AnalyticsLog* analytics = nullptr;
  AdNetworks* ads = nullptr;

  // The hooks of the current world.
  static OnlineHooks& Get();
};

}  // namespace baize
