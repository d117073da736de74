/*
 * Computes each position afresh from the current safe area insets rather than adjusting the last
 * one, so placing twice gives the same result. Activation subscribes to SafeAreaChanged and places
 * at once, which catches changes made while inactive; deactivation unsubscribes. Corner holders
 * made in between join the same pass.
 */
#include "tablekit/bars_to_safe_area.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

using engine::Node;

namespace {

constexpr float kHalfWidth = 960;
constexpr float kHalfHeight = 540;

// How far that corner of the safe area stands from the canvas's own corner.
engine::Vec3 Shift(const engine::SafeArea& area, BarsToSafeArea::Corner corner) {
  using Corner = BarsToSafeArea::Corner;
  const bool left = corner == Corner::TopLeft || corner == Corner::BottomLeft;
  const bool top = corner == Corner::TopLeft || corner == Corner::TopRight;
  // The canvas origin is its centre with y upward, so insets push inward: a left inset of 40 gives
  // x +40, a top inset of 30 gives y -30.
  return {left ? area.left : -area.right, top ? -area.top : area.bottom, 0};
}

}  // namespace

Node& BarsToSafeArea::CornerHolder(Node& parent, Corner corner, const std::string& name) {
  Node& holder = Node::Create(parent, name);
  holders_.emplace_back(holder.GetRef(), corner);
  holder.SetLocalPosition(Shift(GetWorld().GetPlatform().GetSafeArea(), corner));
  return holder;
}

void BarsToSafeArea::OnActivated() {
  listener_ = GetWorld().Bus().AddListener<>("SafeAreaChanged", [this] { Place(); });
  Place();
}

void BarsToSafeArea::OnDeactivated() { GetWorld().Bus().RemoveListener("SafeAreaChanged", listener_); }

void BarsToSafeArea::Place() {
  const engine::SafeArea area = GetWorld().GetPlatform().GetSafeArea();
  const float width = 2 * kHalfWidth - area.left - area.right;
  // Unequal insets move the centre by half their difference: left 100 and right 40 give width 1780
  // and centre 30, so edges at -860 and 920.
  const float centreX = (area.left - area.right) / 2;
  if (Node* bar = topBar_.get()) {
    const float height = bar->ContentSize().y;
    bar->SetSize({width, height});
    bar->SetLocalPosition({centreX, kHalfHeight - area.top - height / 2, 0});
  }
  if (Node* dock = dock_.get()) {
    const float height = dock->ContentSize().y;
    dock->SetSize({width, height});
    dock->SetLocalPosition({centreX, -kHalfHeight + area.bottom + height / 2, 0});
  }
  // Holders whose node has gone are dropped first; the loop below dereferences without a check.
  std::erase_if(holders_, [](const auto& holder) { return holder.first.get() == nullptr; });
  for (const auto& [holder, corner] : holders_) holder.get()->SetLocalPosition(Shift(area, corner));
}

}  // namespace baize
