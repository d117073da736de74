#include "games/blackjack/classic/blackjack_layout.h"

#include "games/blackjack/blackjack_layouts.h"

namespace baize {

BlackjackTableLayout ClassicBlackjackLayout() {
  namespace L = blackjack_layout;
  BlackjackTableLayout layout = L::Common();
  layout.cards.pots = {
      {.anchor = {0, L::kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 520},
      {.anchor = {-460, L::kHandY, 0}, .scale = 0.8F, .spacing = 64, .maxWidth = 440},
      {.anchor = {460, L::kHandY, 0}, .scale = 0.8F, .spacing = 64, .maxWidth = 440},
  };
  layout.spots[0] = L::PotSpot(0);
  layout.spots[1] = L::PotSpot(-460);
  layout.spots[2] = L::PotSpot(460);
  // A split's two cards leave together, and each new hand's total shows before the next card.
  layout.cards.splitGap = 0;
  layout.cards.splitShowAfter = 0.5F;
  layout.cards.splitNextAfter = 1;
  // The stake comes back whole and the half the house keeps goes over as a stack of its own.
  layout.surrender = BlackjackChipView::SurrenderStyle::HalfStack;
  return layout;
}

}  // namespace baize
