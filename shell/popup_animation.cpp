#include "shell/popup_animation.h"

#include <algorithm>
#include <vector>

#include "engine/component.h"
#include "engine/tween.h"

namespace baize::Utility {

namespace {

// The popup tweens running on one object, so that the next show or hide can end them.
class PopupTweens final : public engine::Component {
 public:
  void Stop() {
    for (engine::TweenRef& t : running_) t.Kill();
    running_.clear();
  }
  void Track(std::initializer_list<engine::TweenRef> tweens, bool hiding) {
    running_.assign(tweens);
    hiding_ = hiding;
  }
  bool Hiding() const {
    return hiding_ && std::any_of(running_.begin(), running_.end(), [](const auto& t) { return t.IsActive(); });
  }

 private:
  std::vector<engine::TweenRef> running_;
  bool hiding_ = false;
};

PopupTweens& TweensOf(engine::Node& go) {
  if (auto* tweens = go.GetComponent<PopupTweens>()) return *tweens;
  return go.AddComponent<PopupTweens>();
}

}  // namespace

void AnimShow(engine::Node& go, std::function<void()> callback) {
  PopupTweens& tweens = TweensOf(go);
  tweens.Stop();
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
  go.SetGroupAlpha(1);
  engine::NodeRef ref = go.GetRef();
  engine::TweenRef fade = engine::tween::GroupFadeTo(go, 0, kPopupFadeOutSeconds);
  fade.OnComplete([ref, callback = std::move(callback)] {
    if (callback) {
      callback();
    } else if (engine::Node* node = ref.get()) {
      node->SetActive(false);
    }
  });
  tweens.Track({fade}, true);
}

bool IsHiding(const engine::Node& go) {
  const auto* tweens = go.GetComponent<PopupTweens>();
  return tweens != nullptr && tweens->Hiding();
}

}  // namespace baize::Utility
