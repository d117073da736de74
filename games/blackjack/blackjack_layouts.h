// What both games' layouts are made of: the felt's rows and a pot's places, so that each
// game's own layout only says where its pots go.
#pragma once

#include "games/blackjack/blackjack_felt.h"

namespace baize::blackjack_layout {

inline constexpr float kDealerY = 285;
inline constexpr float kHandY = 20;
inline constexpr float kSpotY = -215;
inline constexpr float kSideBetX = 850;
inline constexpr float kDoubleOffset = 100;

inline constexpr float kSplitSlot = 410;  // the width of each of a row of four hands, clear of the side bets
// The middles of a row of four such slots, left to right.
inline constexpr float kSplitRow[4] = {-1.5F * kSplitSlot, -kSplitSlot / 2, kSplitSlot / 2, 1.5F * kSplitSlot};

// A pot's ring and its double places, beside it on either side and below.
BlackjackSpotPlace PotSpot(float x);
// A hand that starts at the left of its slot centred on x and grows rightward within it.
HandPlace SlotHand(float x, float scale);
// The table's common parts: the dealer, the side bets and their win rows, insurance and signs.
BlackjackTableLayout Common();
// The classic three pots: the dealt hand in the middle, the two hands of a split to either side,
// each centred on its place; a surrender shows the half lost as its own stack to the dealer.
BlackjackTableLayout ThreePots();

}  // namespace baize::blackjack_layout
