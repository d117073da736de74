/*
 * Sizes and places both bars in a 1920 by 1080 space centred on the origin, at activation and on
 * each SafeAreaChanged message until deactivation.
 */
#include "app/bars_to_safe_area.h"

#include "engine/world.h"

namespace baize::app {

using engine::Node;

void BarsToSafeArea::OnActivated() {
  listener_ = GetWorld().Bus().AddListener<>("SafeAreaChanged", [this] { Place(); });
  Place();
}

void BarsToSafeArea::OnDeactivated() { GetWorld().Bus().RemoveListener("SafeAreaChanged", listener_); }

void BarsToSafeArea::Place() {
  constexpr float kHalfWidth = 960;
  constexpr float kHalfHeight = 540;
  engine::SafeArea area = GetWorld().GetPlatform().GetSafeArea();
  float width = 2 * kHalfWidth - area.left - area.right;
  // With left 100 and right 0 the width is 1820 and the centre 50, so a bar spans -860 to 960.
  float centreX = (area.left - area.right) / 2;
  if (Node* bar = topBar_.get()) {
    float height = bar->ContentSize().y;
    bar->SetSize({width, height});
    bar->SetLocalPosition({centreX, kHalfHeight - area.top - height / 2, 0});
  }
  if (Node* dock = dock_.get()) {
    float height = dock->ContentSize().y;
    dock->SetSize({width, height});
    dock->SetLocalPosition({centreX, -kHalfHeight + area.bottom + height / 2, 0});
  }
}

}  // namespace baize::app
