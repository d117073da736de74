// Our own stand-ins for the clients of the two ad networks, so that the whole orchestration runs
// and can be tried without any outside service. Nothing is fetched: an ad counts as loaded a
// short real-time wait after it was asked for, never before, and showing one opens a small view
// that the player closes. A video there can be watched to its end or skipped, so that rewards
// can be tried.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace baize {

enum class AdShowResult { Finished, Skipped, Failed };

// The view an ad plays in. A video can be finished ("confirm") or skipped ("cancel"); an
// interstitial only closes ("cancel").
class AdStandInView final : public engine::Component {
 public:
  static constexpr std::string_view kTemplate = "prefab/AdStandIn";

  // Opens the view over everything; done hears how it was closed.
  static AdStandInView& Open(std::string_view title, bool isVideo, std::function<void(AdShowResult)> done);
  // The view open now, if any.
  static AdStandInView* Current();
  void OnClickFinish() { Close(AdShowResult::Finished); }
  void OnClickSkip() { Close(AdShowResult::Skipped); }

 private:
  void Close(AdShowResult result);
  std::function<void(AdShowResult)> done_;
  bool closing_ = false;
};

// Real seconds from a load request to a loaded ad.
inline constexpr double kStandInLoadSeconds = 1.0;

// The mobile network: interstitials and banners, for one app identifier.
class StandInMobileNetwork {
 public:
  static void Initialize(std::string_view appId);
  static const std::string& AppId();
};

class StandInInterstitial {
 public:
  explicit StandInInterstitial(std::string unitId);
  // Exactly one of the two is called later, on the main thread; a unit without an identifier
  // or an app that was not initialised fails.
  void LoadAd(std::function<void()> loaded, std::function<void(std::string)> failed);
  bool IsLoaded() const { return state_->loaded; }
  // Opens the view; the ad is then spent.
  void Show();
  const std::string& UnitId() const { return unitId_; }

 private:
  struct State {
    bool loaded = false;
  };
  std::string unitId_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class StandInBannerView {
 public:
  explicit StandInBannerView(std::string unitId);
  void LoadAd(std::function<void()> loaded, std::function<void(std::string)> failed);
  void Show() { state_->visible = true; }
  void Hide() { state_->visible = false; }
  bool IsVisible() const { return state_->visible; }

 private:
  struct State {
    bool visible = false;
  };
  std::string unitId_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The video network: placements of one game identifier, each ready once it has loaded, and
// loading again after each show.
class StandInVideoNetwork {
 public:
  static constexpr std::string_view kDefaultPlacement = "video";

  static StandInVideoNetwork& Get();

  void Initialize(std::string_view gameId, bool testMode);
  bool IsInitialized() const { return !gameId_.empty(); }
  bool IsReady(std::string_view placement) const;
  // "NOT_INITIALIZED", "WAITING" or "READY".
  std::string GetPlacementState(std::string_view placement) const;
  // An unready placement fails at once; otherwise the view opens and the handler hears the end.
  void Show(std::string_view placement, std::function<void(AdShowResult)> handler = {});

 private:
  void Load(const std::string& placement);

  std::string gameId_;
  // Shared with the pending loads, which may end after a new initialisation.
  std::shared_ptr<std::map<std::string, bool, std::less<>>> ready_ =
      std::make_shared<std::map<std::string, bool, std::less<>>>();
};

}  // namespace baize
