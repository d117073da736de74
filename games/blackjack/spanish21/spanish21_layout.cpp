#include "games/blackjack/spanish21/spanish21_layout.h"

#include "games/blackjack/blackjack_layouts.h"

namespace baize {

namespace {
constexpr float kSplitScale = 0.7F;
}  // namespace

BlackjackTableLayout Spanish21Layout() {
  namespace L = blackjack_layout;
  BlackjackTableLayout layout = L::Common();
  // The server draws the dealer's cards first; the felt deals the player's first all the same,
  // and turns them at once after the last card.
  layout.cards.openingSettle = layout.cards.dealGap;
  layout.cards.pots = {
      {.anchor = {0, L::kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 520},
      L::SlotHand(-440, 0.75F),
      L::SlotHand(440, 0.75F),
      L::SlotHand(L::kSplitRow[0], kSplitScale),
      L::SlotHand(L::kSplitRow[1], kSplitScale),
      L::SlotHand(L::kSplitRow[2], kSplitScale),
      L::SlotHand(L::kSplitRow[3], kSplitScale),
  };
  layout.spots[0] = L::PotSpot(0);
  layout.spots[1] = L::PotSpot(-440);
  layout.spots[2] = L::PotSpot(440);
  for (int i = 0; i < 4; ++i) layout.spots[static_cast<size_t>(3 + i)] = L::SplitPotSpot(i);
  return layout;
}

}  // namespace baize
