/*
 * Pairs a mask fade with the popup animation of the panel above it, both started in the same call.
 */
#include "shell/overlay_popup.h"

#include "engine/tween.h"
#include "shell/popup_animation.h"

namespace baize::Utility {

namespace {

void FadeMask(engine::Node& root, float from, float to, float seconds) {
  engine::Node& mask = root.Require("mask");
  mask.SetAlpha(from);
  root.SetRealTime(true);  // the mask in step with the panel's tweens
  engine::tween::FadeTo(mask, to, seconds);
}

}  // namespace

void ShowOverlay(engine::Node& root, std::function<void()> shown) {
  root.SetActive(true);
  FadeMask(root, 0, 1, kPopupFadeInSeconds);
  AnimShow(root.Require("panel"), std::move(shown));
}

void HideOverlay(engine::Node& root, std::function<void()> hidden) {
  FadeMask(root, 1, 0, kPopupFadeOutSeconds);
  // The root may be destroyed before the fade ends, so the callback holds a reference it can
  // check, not the node.
  engine::NodeRef ref = root.GetRef();
  // Because AnimHide gets a callback, it neither deactivates the panel nor wakes its controls; the
  // next AnimShow does the waking.
  AnimHide(root.Require("panel"), [ref, hidden = std::move(hidden)] {
    if (hidden) {
      hidden();
    } else if (engine::Node* node = ref.get()) {
      node->SetActive(false);
    }
  });
}

}  // namespace baize::Utility
