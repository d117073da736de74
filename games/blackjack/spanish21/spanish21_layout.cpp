#include "games/blackjack/spanish21/spanish21_layout.h"

#include "cards/card_view.h"
#include "games/blackjack/blackjack_layouts.h"

namespace baize {

namespace {

constexpr float kSlot = 410;  // the width of each of the four hands, clear of the side bets
constexpr float kSplitScale = 0.7F;

// A split hand that starts at the left of its slot centred on x.
HandPlace SplitHand(float x, float scale) {
  return {.anchor = {x - kSlot / 2 + CardView::kWidth * scale / 2 + 8, blackjack_layout::kHandY, 0},
          .scale = scale,
          .spacing = 60,
          .maxWidth = kSlot - 16,
          .growth = HandGrowth::Rightward};
}

}  // namespace

BlackjackTableLayout Spanish21Layout() {
  namespace L = blackjack_layout;
  BlackjackTableLayout layout = L::Common();
  // The server draws the dealer's cards first; the felt deals the player's first all the same,
  // and turns them at once after the last card.
  layout.cards.openingSettle = layout.cards.dealGap;
  const float row[4] = {-1.5F * kSlot, -kSlot / 2, kSlot / 2, 1.5F * kSlot};
  layout.cards.pots = {
      {.anchor = {0, L::kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 520},
      SplitHand(-440, 0.75F),
      SplitHand(440, 0.75F),
      SplitHand(row[0], kSplitScale),
      SplitHand(row[1], kSplitScale),
      SplitHand(row[2], kSplitScale),
      SplitHand(row[3], kSplitScale),
  };
  layout.spots[0] = L::PotSpot(0);
  layout.spots[1] = L::PotSpot(-440);
  layout.spots[2] = L::PotSpot(440);
  for (int i = 0; i < 4; ++i) layout.spots[static_cast<size_t>(3 + i)] = L::PotSpot(row[i]);
  return layout;
}

}  // namespace baize
