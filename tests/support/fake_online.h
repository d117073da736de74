// The online layer as a test scripts it: cloud nodes by path ("Config/ConfigVersion"), answered
// at once, and a record of every read, analytics event and ad choice.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "shell/online_hooks.h"

namespace baize::testing {

class FakeOnline final : public CloudTree, public AnalyticsLog, public AdNetworks {
 public:
  // Connects itself to the hooks of that world.
  explicit FakeOnline(engine::World& world) {
    OnlineHooks& hooks = world.Singleton<OnlineHooks>();
    hooks.cloud = this;
    hooks.analytics = this;
    hooks.ads = this;
  }

  // A node that reads as a number, a dictionary or (no entry) a failed read.
  void Set(const std::string& path, int64_t value) { nodes[path] = CloudValue{value, {}}; }
  void SetFields(const std::string& path, std::map<std::string, AnyValue> fields) {
    nodes[path] = CloudValue{{}, std::move(fields)};
  }
  int ReadsOf(const std::string& path) const {
    int count = 0;
    for (const std::string& read : reads) count += read == path ? 1 : 0;
    return count;
  }

  void ReadOnce(const CloudPath& path, std::function<void(std::optional<CloudValue>)> done) override {
    std::string joined;
    for (const std::string& part : path) joined += (joined.empty() ? "" : "/") + part;
    reads.push_back(joined);
    auto found = nodes.find(joined);
    done(found == nodes.end() ? std::nullopt : std::optional<CloudValue>(found->second));
  }
  void IncreaseBy(const CloudPath& /*path*/, int64_t /*amount*/) override {}

  void LogOpenGame(bool /*isFromStatPanel*/) override {
    openedFrom.push_back(engine::World::Current().Scenes().CurrentName());
  }
  void LogOpenIsolateGame() override {}
  void LogOpenSlotMachine() override {}

  void SetAdsId(GameType gameType) override {
    adsIds.push_back(gameType);
    adsChosenIn.push_back(engine::World::Current().Scenes().CurrentName());
  }
  void ShowBannerAds() override {}
  bool CanShowInterstitial() const override { return false; }
  void ForceShowInterstitialAds() override {}
  void LoadInterstitialAds() override {}

  std::map<std::string, CloudValue> nodes;
  std::vector<std::string> reads;
  std::vector<std::string> openedFrom;  // the scene open when each switch was logged
  std::vector<GameType> adsIds;
  std::vector<std::string> adsChosenIn;
};

}  // namespace baize::testing
