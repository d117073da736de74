#include "games/blackjack/blackjack_layouts.h"

#include "cards/card_view.h"

namespace baize::blackjack_layout {

namespace {

// Doubles to the right of the stake, wins to its left, none over the amount above the ring.
BlackjackSpotPlace StakeWithStacks(float x, float nearStack, float farStack) {
  using V = engine::Vec3;
  const float middle = (nearStack + farStack) / 2;
  return {.bet = {x, kSpotY, 0},
          .doubles = {V{x + nearStack, kStackY, 0}, V{x + farStack, kStackY, 0}, V{x + middle, kUpperStackY, 0}},
          .wins = {V{x - nearStack, kStackY, 0}, V{x - farStack, kStackY, 0}, V{x - middle, kUpperStackY, 0}},
          .label = "",
          .present = true};
}

}  // namespace

BlackjackSpotPlace PotSpot(float x) { return StakeWithStacks(x, kNearStack, kFarStack); }

BlackjackSpotPlace SplitPotSpot(int slot) {
  return StakeWithStacks(kSplitRow[static_cast<size_t>(slot)], kSplitNearStack, kSplitFarStack);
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
  // The super bonus of the dealt hand, never doubled, in a row right of its ring.
  for (int i = 0; i < 5; ++i) layout.bonusPlaces.push_back({170 + 85 * static_cast<float>(i), kStackY, 0});
  layout.insurance = {-720, 270, 0};
  layout.sideBetText = {400, 300, 0};  // clear of the stake on the table, right of it
  layout.noWinSign = {400, 230, 0};
  layout.winPanel = {400, 160, 0};
  layout.bonusStart = {360, -400, 0};
  layout.bonusFinish = {360, -98, 0};  // its sign above that row
  layout.dealerLabel = {-440, kDealerY, 0};
  return layout;
}

HandPlace SlotHand(float x, float scale) {
  return {.anchor = {x - kSplitSlot / 2 + CardView::kWidth * scale / 2 + 8, kHandY, 0},
          .scale = scale,
          .spacing = 60,
          .maxWidth = kSplitSlot - 16,
          .growth = HandGrowth::Rightward};
}

BlackjackTableLayout ThreePots() {
  BlackjackTableLayout layout = Common();
  layout.cards.pots = {
      {.anchor = {0, kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 520},
      {.anchor = {-460, kHandY, 0}, .scale = 0.8F, .spacing = 64, .maxWidth = 440},
      {.anchor = {460, kHandY, 0}, .scale = 0.8F, .spacing = 64, .maxWidth = 440},
  };
  layout.spots[0] = PotSpot(0);
  layout.spots[1] = PotSpot(-460);
  layout.spots[2] = PotSpot(460);
  // A split's two cards leave together, and each new hand's total shows before the next card.
  layout.cards.splitGap = 0;
  layout.cards.splitShowAfter = 0.5F;
  layout.cards.splitNextAfter = 1;
  // The stake comes back whole and the half the house keeps goes over as a stack of its own.
  layout.surrender = BlackjackChipView::SurrenderStyle::HalfStack;
  return layout;
}

}  // namespace baize::blackjack_layout
