#include "games/blackjack/blackjack_layouts.h"

namespace baize::blackjack_layout {

BlackjackSpotPlace PotSpot(float x) {
  // Doubles to the right of the stake, wins to its left, none over the amount above the ring.
  using V = engine::Vec3;
  return {.bet = {x, kSpotY, 0},
          .doubles = {V{x + kDoubleOffset, kSpotY - 10, 0}, V{x + kDoubleOffset, kSpotY - 90, 0},
                      V{x + kDoubleOffset + 90, kSpotY - 50, 0}},
          .wins = {V{x - kDoubleOffset, kSpotY - 10, 0}, V{x - kDoubleOffset, kSpotY - 90, 0},
                   V{x - kDoubleOffset - 90, kSpotY - 50, 0}},
          .label = "",
          .present = true};
}

BlackjackTableLayout Common() {
  BlackjackTableLayout layout;
  layout.cards.dealer = {.anchor = {0, kDealerY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 700};
  const auto side = [](float x, const char* label) {
    return BlackjackSpotPlace{.bet = {x, kSpotY, 0}, .doubles = {}, .wins = {}, .label = label, .present = true};
  };
  layout.spots[BlackjackChipView::kMatchSpot] = side(-kSideBetX, "Match");
  layout.spots[BlackjackChipView::k213Spot] = side(kSideBetX, "21+3");
  // Side-bet wins line up above their ring, toward the middle.
  for (int i = 0; i < 5; ++i) {
    const float x = kSideBetX - 40 - 80 * static_cast<float>(i);
    layout.matchWinPlaces.push_back({-x, -40, 0});
    layout.sideBet213WinPlaces.push_back({x, -40, 0});
  }
  for (int i = 0; i < 5; ++i) layout.bonusPlaces.push_back({190 + 85 * static_cast<float>(i), -300, 0});
  layout.insurance = {-720, 270, 0};
  layout.sideBetText = {560, 300, 0};
  layout.noWinSign = {560, 230, 0};
  layout.winPanel = {560, 160, 0};
  layout.bonusStart = {360, -400, 0};
  layout.bonusFinish = {360, -190, 0};
  layout.dealerLabel = {-440, kDealerY, 0};
  return layout;
}

}  // namespace baize::blackjack_layout
