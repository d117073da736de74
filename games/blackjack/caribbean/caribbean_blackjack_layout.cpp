#include "games/blackjack/caribbean/caribbean_blackjack_layout.h"

#include "games/blackjack/blackjack_layouts.h"

namespace baize {

namespace {
constexpr float kHandX = 440;
}  // namespace

BlackjackTableLayout CaribbeanBlackjackLayout() {
  namespace L = blackjack_layout;
  BlackjackTableLayout layout = L::Common();
  layout.dealtPots = {1, 2};
  // The dealer is dealt first, then a card to each hand in turn.
  layout.cards.dealerFirst = true;
  layout.cards.roundByRound = true;
  const HandPlace dealt = {.anchor = {0, L::kHandY, 0}, .scale = 0.8F, .spacing = 72, .maxWidth = 520};
  HandPlace first = dealt;
  first.anchor.x = -kHandX;
  HandPlace second = dealt;
  second.anchor.x = kHandX;
  layout.cards.pots = {dealt, first, second};
  for (const float x : L::kSplitRow) layout.cards.pots.push_back(L::SlotHand(x, 0.7F));
  layout.spots[1] = L::PotSpot(-kHandX);
  layout.spots[2] = L::PotSpot(kHandX);
  for (int i = 0; i < 4; ++i) layout.spots[static_cast<size_t>(3 + i)] = L::SplitPotSpot(i);
  layout.spots[1].label = "Hand 1";
  layout.spots[2].label = "Hand 2";
  layout.spots[BlackjackChipView::kMatchSpot].label = "Poker";
  layout.spots[BlackjackChipView::k213Spot] = {};
  layout.sliderPlace = {0, 40, 0};  // where the hands' cards go, empty while the bet is asked
  // The print keeps the family's band under the rings: between the two hands' rings it would lie
  // under the rings and chips of their splits.
  return layout;
}

}  // namespace baize
