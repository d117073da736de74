#include "shell/popup_animation.h"

#include <algorithm>
#include <vector>

#include "engine/component.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace baize::Utility {

namespace {

// The popup tweens running on one object, so that the next show or hide can end them.
class PopupTweens;
// Every popup's tweens, so that a table can ask whether any popup is on its way in or out.
std::vector<const PopupTweens*>& AllPopups() {
  static std::vector<const PopupTweens*> all;
  return all;
}

class PopupTweens final : public engine::Component {
 public:
  PopupTweens() { AllPopups().push_back(this); }
  ~PopupTweens() override { std::erase(AllPopups(), this); }
  PopupTweens(const PopupTweens&) = delete;
  PopupTweens& operator=(const PopupTweens&) = delete;

  bool Moving() const {
    return std::any_of(running_.begin(), running_.end(), [](const auto& t) { return t.IsActive(); });
  }
  void Stop() {
    for (engine::TweenRef& t : running_) t.Kill();
    running_.clear();
  }
  void Track(std::initializer_list<engine::TweenRef> tweens, bool hiding) {
    running_.assign(tweens);
    hiding_ = hiding;
  }
  bool Hiding() const { return hiding_ && Moving(); }

  // A popup on its way out must not act on a tap: its controls go dead and it swallows taps
  // meant for what lies beneath, until it shows again. Only controls live now are touched, so
  // one disabled on purpose stays disabled.
  void Hush() {
    if (hushed_) return;
    hushed_ = true;
    blockedBefore_ = GetNode().BlocksInput();
    GetNode().SetBlocksInput(true);
    HushTree(GetNode());
  }
  void Wake() {
    if (!hushed_) return;
    hushed_ = false;
    GetNode().SetBlocksInput(blockedBefore_);
    for (auto& button : buttons_) {
      if (button) button->SetInteractable(true);
    }
    for (auto& toggle : toggles_) {
      if (toggle) toggle->SetInteractable(true);
    }
    buttons_.clear();
    toggles_.clear();
  }

 private:
  void HushTree(engine::Node& node) {
    for (const auto& component : node.Components()) {
      if (auto* button = dynamic_cast<engine::Button*>(component.get()); button && button->Interactable()) {
        button->SetInteractable(false);
        buttons_.push_back(engine::MakeRef(*button));
      } else if (auto* toggle = dynamic_cast<engine::Toggle*>(component.get()); toggle && toggle->Interactable()) {
        toggle->SetInteractable(false);
        toggles_.push_back(engine::MakeRef(*toggle));
      }
    }
    for (const auto& child : node.Children()) HushTree(*child);
  }

  std::vector<engine::TweenRef> running_;
  bool hiding_ = false;
  bool hushed_ = false;
  bool blockedBefore_ = false;
  std::vector<engine::Ref<engine::Button>> buttons_;
  std::vector<engine::Ref<engine::Toggle>> toggles_;
};

PopupTweens& TweensOf(engine::Node& go) {
  if (auto* tweens = go.GetComponent<PopupTweens>()) return *tweens;
  // A popup is the player's, not the table's: neither a scaled nor a stopped game clock may make
  // it, or anything drawn in it, jump or hang half drawn.
  go.SetRealTime(true);
  return go.AddComponent<PopupTweens>();
}

}  // namespace

void AnimShow(engine::Node& go, std::function<void()> callback) {
  PopupTweens& tweens = TweensOf(go);
  tweens.Stop();
  tweens.Wake();
  go.SetActive(true);
  go.SetGroupAlpha(0);
  go.SetLocalScale(0);
  engine::TweenRef fade = engine::tween::GroupFadeTo(go, 1, kPopupFadeInSeconds);
  engine::TweenRef grow = engine::tween::ScaleTo(go, 1, kPopupGrowSeconds).SetEase(engine::Ease::OutBack);
  if (callback) grow.OnComplete(std::move(callback));
  tweens.Track({fade, grow}, false);
}

void AnimHide(engine::Node& go, std::function<void()> callback) {
  PopupTweens& tweens = TweensOf(go);
  tweens.Stop();
  tweens.Hush();
  go.SetGroupAlpha(1);
  engine::NodeRef ref = go.GetRef();
  engine::TweenRef fade = engine::tween::GroupFadeTo(go, 0, kPopupFadeOutSeconds);
  fade.OnComplete([ref, callback = std::move(callback)] {
    if (callback) {
      callback();
    } else if (engine::Node* node = ref.get()) {
      // Gone from view: whoever sets it active again gets it working.
      TweensOf(*node).Wake();
      node->SetActive(false);
    }
  });
  tweens.Track({fade}, true);
}

bool AnyPopupMoving() {
  return std::any_of(AllPopups().begin(), AllPopups().end(), [](const PopupTweens* p) { return p->Moving(); });
}

bool IsHiding(const engine::Node& go) {
  const auto* tweens = go.GetComponent<PopupTweens>();
  return tweens != nullptr && tweens->Hiding();
}

}  // namespace baize::Utility
