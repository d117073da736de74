/*
 * Plays both ad networks with timers and one shared view. A load request sets a delayed callback
 * that marks the ad as loaded; showing it clears that mark and opens AdStandInView, whose buttons
 * close it and pass the result to the handler. The app identifier, the open view and the video
 * network are singletons of the current world. Loads hold their target weakly, so they lapse when
 * the ad object or the placement map is gone.
 */
#include "online/stand_in_ad_networks.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "online/ad_identifiers.h"
#include "shell/game_setting.h"
#include "shell/overlay_popup.h"
#include "shell/popup_maker.h"

namespace baize {

namespace {

engine::World& World() { return engine::World::Current(); }

struct OpenAdView {
  engine::Ref<AdStandInView> view;
};

struct MobileNetworkState {
  std::string appId;
};

// The outcome of a load, told a little later, as a network would, unless the asker is gone.
template <class State>
void AnswerLater(const std::shared_ptr<State>& state, std::string failure, std::function<void()> loaded,
                 std::function<void(std::string)> failed, std::function<void(State&)> onLoaded) {
  // With a strong pointer the timer would keep the state alive and call back for an ad object that
  // no longer exists. If the state is gone, neither callback is called.
  std::weak_ptr<State> weak = state;
  World().Delays().After(
      kStandInLoadSeconds,
      [weak, failure = std::move(failure), loaded = std::move(loaded), failed = std::move(failed),
       onLoaded = std::move(onLoaded)] {
        std::shared_ptr<State> alive = weak.lock();
        if (!alive) return;
        if (!failure.empty()) {
          if (failed) failed(failure);
          return;
        }
        // The state is marked first, so the loaded callback may call Show at once and find the ad
        // ready.
        onLoaded(*alive);
        if (loaded) loaded();
      },
      true);
}

// Evaluated when LoadAd is called, not when the wait ends: a load asked for before Initialize
// fails even if the identifier arrives within that second.
std::string MobileLoadFailure(const std::string& unitId) {
  if (StandInMobileNetwork::AppId().empty()) return "no app identifier";
  if (unitId.empty()) return "no ad unit";
  return {};
}

}  // namespace

AdStandInView& AdStandInView::Open(std::string_view title, bool isVideo, std::function<void(AdShowResult)> done) {
  engine::Node& node = Utility::CreateInstance(kTemplate, GameSetting::FUNCTION_CANVAS_NAME, false);
  node.SetProperty("title", std::string(title));
  node.SetProperty("video", isVideo);
  auto& view = node.AddComponent<AdStandInView>();
  view.done_ = std::move(done);
  World().Singleton<OpenAdView>().view = engine::MakeRef(view);
  using Utility::PartKind;
  engine::Node& finish = Utility::TemplatePart(node, "confirm", PartKind::Button);
  // Without this button an interstitial can only be skipped, so it never reports Finished.
  finish.SetActive(isVideo);
  if (auto* button = finish.GetComponent<engine::Button>()) button->AddOnClick([&view] { view.OnClickFinish(); });
  if (auto* button = Utility::TemplatePart(node, "cancel", PartKind::Button).GetComponent<engine::Button>()) {
    button->AddOnClick([&view] { view.OnClickSkip(); });
  }
  node.SetAsLastSibling();
  Utility::ShowOverlay(node);
  return view;
}

AdStandInView* AdStandInView::Current() { return World().Singleton<OpenAdView>().view.get(); }

void AdStandInView::Close(AdShowResult result) {
  if (closing_) return;  // a second tap while it fades
  closing_ = true;
  // The handler is taken out and the member cleared before anything else runs, so it is called at
  // most once and may itself open another ad.
  auto done = std::move(done_);
  done_ = nullptr;
  // Hiding may end later, when the node could already be gone, so the callback holds a reference
  // it can test instead of a plain pointer.
  engine::NodeRef node = GetNode().GetRef();
  Utility::HideOverlay(GetNode(), [node] {
    if (engine::Node* gone = node.get()) gone->Destroy();
  });
  if (done) done(result);
}

void StandInMobileNetwork::Initialize(std::string_view appId) {
  World().Singleton<MobileNetworkState>().appId = std::string(appId);
}

const std::string& StandInMobileNetwork::AppId() { return World().Singleton<MobileNetworkState>().appId; }

StandInInterstitial::StandInInterstitial(std::string unitId) : unitId_(std::move(unitId)) {}

void StandInInterstitial::LoadAd(std::function<void()> loaded, std::function<void(std::string)> failed) {
  AnswerLater<State>(state_, MobileLoadFailure(unitId_), std::move(loaded), std::move(failed),
                     [](State& state) { state.loaded = true; });
}

void StandInInterstitial::Show() {
  if (!state_->loaded) return;
  // One load pays for one showing; a second Show does nothing until LoadAd has succeeded again.
  state_->loaded = false;
  AdStandInView::Open("Advertisement", false, {});
}

StandInBannerView::StandInBannerView(std::string unitId) : unitId_(std::move(unitId)) {}

void StandInBannerView::LoadAd(std::function<void()> loaded, std::function<void(std::string)> failed) {
  // Loading only reports the outcome. Visibility is set by Show and Hide alone, whether or not a
  // load has finished.
  AnswerLater<State>(state_, MobileLoadFailure(unitId_), std::move(loaded), std::move(failed), [](State&) {});
}

StandInVideoNetwork& StandInVideoNetwork::Get() { return World().Singleton<StandInVideoNetwork>(); }

void StandInVideoNetwork::Initialize(std::string_view gameId, bool /*testMode*/) {
  // A repeated or empty identifier keeps the placements as they are. A new one gets a fresh map,
  // and pending loads of the old map find it gone and cannot mark anything ready in the new one.
  if (gameId.empty() || gameId == gameId_) return;
  gameId_ = std::string(gameId);
  ready_ = std::make_shared<std::map<std::string, bool, std::less<>>>();
  Load(std::string(kDefaultPlacement));
  Load(std::string(AdIdentifiers::VideoRewardedPlacement()));
}

bool StandInVideoNetwork::IsReady(std::string_view placement) const {
  auto found = ready_->find(placement);
  return IsInitialized() && found != ready_->end() && found->second;
}

std::string StandInVideoNetwork::GetPlacementState(std::string_view placement) const {
  if (!IsInitialized()) return "NOT_INITIALIZED";
  // A placement that was never loaded also reads as WAITING.
  return IsReady(placement) ? "READY" : "WAITING";
}

void StandInVideoNetwork::Load(const std::string& placement) {
  (*ready_)[placement] = false;
  std::weak_ptr<std::map<std::string, bool, std::less<>>> weak = ready_;
  World().Delays().After(
      kStandInLoadSeconds,
      [weak, placement] {
        if (auto ready = weak.lock()) (*ready)[placement] = true;
      },
      true);
}

void StandInVideoNetwork::Show(std::string_view placement, std::function<void(AdShowResult)> handler) {
  if (!IsReady(placement)) {
    // Called before Show returns, unlike the result of an ad that opens.
    if (handler) handler(AdShowResult::Failed);
    return;
  }
  const bool isVideo = placement != kDefaultPlacement;
  (*ready_)[std::string(placement)] = false;
  AdStandInView::Open(isVideo ? "Rewarded video" : "Advertisement", isVideo,
                      [this, placement = std::string(placement), handler = std::move(handler)](AdShowResult result) {
                        // The reload starts before the handler is told, so the placement is
                        // unready inside the handler: showing it again from there gives Failed
                        // until the load wait has passed.
                        Load(placement);
                        if (handler) handler(result);
                      });
}

}  // namespace baize
