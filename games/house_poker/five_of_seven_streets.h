// The candidate five-card hands of a hold'em game against the dealer, two hole cards and a board
// of five, street by street: the player's after the flop, the turn and the river, and the
// dealer's of all seven. Positions are in (hole card 0, hole card 1, board 0 .. board 4).
//
// The order of the lists picks which of outright-tied hands is shown and which cards it lights:
// the earlier street first, and within a street hands with the hole cards first, so a hole card
// that repeats a board card's rank counts as played. Every five-card hand of the seven cards is
// listed once in each of the two.
#pragma once

#include <array>

#include "games/house_poker/ordered_best_hand.h"

namespace baize::five_of_seven {

using Positions = StreetHands<5>::Positions;

inline constexpr std::array<Positions, 1> kFlopHand = {{{0, 1, 2, 3, 4}}};
inline constexpr std::array<Positions, 5> kTurnHands = {{
    {0, 1, 2, 3, 5},
    {0, 1, 4, 3, 5},
    {0, 1, 4, 2, 5},
    {0, 2, 3, 5, 4},
    {1, 2, 3, 5, 4},
}};
inline constexpr std::array<Positions, 15> kRiverHands = {{
    {0, 1, 2, 3, 6},
    {0, 1, 2, 4, 6},
    {0, 1, 2, 5, 6},
    {0, 1, 3, 4, 6},
    {0, 1, 3, 5, 6},
    {0, 1, 4, 5, 6},
    {0, 2, 3, 4, 6},
    {0, 2, 3, 5, 6},
    {0, 2, 4, 5, 6},
    {0, 3, 4, 5, 6},
    {1, 2, 3, 4, 6},
    {1, 2, 3, 5, 6},
    {1, 2, 4, 5, 6},
    {1, 3, 4, 5, 6},
    {2, 3, 4, 5, 6},
}};
// The dealer's: both cards with the first board card, both with three of the others, each card
// with four of the board, the board.
inline constexpr std::array<Positions, 21> kDealerHands = {{
    {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 6}, {0, 1, 2, 4, 5}, {0, 1, 2, 4, 6}, {0, 1, 2, 5, 6},
    {0, 1, 3, 4, 5}, {0, 1, 3, 4, 6}, {0, 1, 3, 5, 6}, {0, 1, 4, 5, 6}, {0, 2, 3, 4, 5}, {0, 2, 3, 4, 6},
    {0, 2, 3, 5, 6}, {0, 2, 4, 5, 6}, {0, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6},
    {1, 2, 4, 5, 6}, {1, 3, 4, 5, 6}, {2, 3, 4, 5, 6},
}};

// The player's best five after the flop, the turn and the river; the dealer's best of seven.
inline constexpr std::array<StreetHands<5>::Street, 3> kUserStreets = {kFlopHand, kTurnHands, kRiverHands};
inline constexpr std::array<StreetHands<5>::Street, 1> kDealerStreets = {kDealerHands};

}  // namespace baize::five_of_seven
