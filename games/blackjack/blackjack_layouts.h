// What both games' layouts are made of: the felt's rows and a pot's places, so that each
// game's own layout only says where its pots go.
#pragma once

#include "games/blackjack/blackjack_felt.h"

namespace baize::blackjack_layout {

inline constexpr float kDealerY = 285;
inline constexpr float kHandY = 20;
// The rings stand high enough that their tallest stacks end above the print below them.
inline constexpr float kSpotY = -200;
inline constexpr float kSideBetX = 850;
// A pot's doubles and wins stand beside its ring, two side by side and one over them, all above
// the band of print between the rings and the dock.
inline constexpr float kStackY = kSpotY;
inline constexpr float kUpperStackY = kSpotY + 55;
inline constexpr float kNearStack = 120;
inline constexpr float kFarStack = 210;
inline constexpr float kSplitNearStack = 110;
inline constexpr float kSplitFarStack = 185;

inline constexpr float kSplitSlot = 410;  // the width of each of a row of four hands, clear of the side bets
// The middles of a row of four such slots, left to right.
inline constexpr float kSplitRow[4] = {-1.5F * kSplitSlot, -kSplitSlot / 2, kSplitSlot / 2, 1.5F * kSplitSlot};

// A pot's ring with its double places at its right and its win places at its left.
BlackjackSpotPlace PotSpot(float x);
// The pot of the row of four split hands at slot 0..3, left to right: its stacks stand closer to
// its ring than PotSpot's, so that neighbouring hands' doubles and wins keep a chip apart.
BlackjackSpotPlace SplitPotSpot(int slot);
// A hand that starts at the left of its slot centred on x and grows rightward within it.
HandPlace SlotHand(float x, float scale);
// The table's common parts: the dealer, the side bets and their win rows, insurance and signs.
BlackjackTableLayout Common();
// The classic three pots: the dealt hand in the middle, the two hands of a split to either side,
// each centred on its place; a surrender shows the half lost as its own stack to the dealer.
BlackjackTableLayout ThreePots();

}  // namespace baize::blackjack_layout
