// The online layer as a test scripts it: cloud values by path ("Config/ConfigVersion"),
// answered at once, and a record of every read, analytics event and ad choice. Pictures fail
// to download at once, as offline.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/world.h"
#include "online/cloud_read.h"
#include "shell/online_hooks.h"
#include "shell/ui_hooks.h"
#include "tablekit/table_kit_hooks.h"

namespace baize::testing {

class FakeOnline final : public CloudReader, public AnalyticsLog, public AdNetworks, public ImageDownloader {
 public:
  // Connects itself to the hooks of that world.
  explicit FakeOnline(engine::World& world) {
    OnlineHooks& hooks = world.Singleton<OnlineHooks>();
    hooks.cloudReader = this;
    hooks.analytics = this;
    hooks.ads = this;
    world.Singleton<UiHooks>().images = this;
  }

  // A value to read; a path without one reads as a failure.
  void Set(const std::string& path, AnyValue value) { values[path] = std::move(value); }
  // A node's children, each its own path below it.
  void SetFields(const std::string& path, const std::map<std::string, AnyValue>& fields) {
    for (const auto& [key, value] : fields) Set(path + "/" + key, value);
  }
  int ReadsOf(const std::string& path) const {
    int count = 0;
    for (const std::string& read : reads) count += read == path ? 1 : 0;
    return count;
  }

  void RequestGetData(std::vector<std::string> path, std::function<void(AnyValue)> done) override {
    std::string joined;
    for (const std::string& part : path) joined += (joined.empty() ? "" : "/") + part;
    reads.push_back(joined);
    auto found = values.find(joined);
    done(found == values.end() ? AnyValue{} : found->second);
  }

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
  bool ShowRewardedVideo(std::function<void(bool)> /*watched*/) override { return false; }

  void Download(const std::string& /*url*/, std::function<void(std::string, std::string)> done) override {
    done({}, "offline");
  }

  std::map<std::string, AnyValue> values;
  std::vector<std::string> reads;
  std::vector<std::string> openedFrom;  // the scene open when each switch was logged
  std::vector<GameType> adsIds;
  std::vector<std::string> adsChosenIn;
};

}  // namespace baize::testing
