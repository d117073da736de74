// Where a ring table puts things, as data: each seat's face, cards, bet bubble, hand label and
// dealer button, and the pot. One seat list and one pot view take any of these layouts; the
// stud table has one of up to five seats, hold'em one of five and one of seven.
//
// Points are canvas units (1920 x 1080, origin at the centre, y up) between the top bar and the
// dock. A fan of cards is centred on `cards` and spreads by `cardStep` at `cardScale`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math.h"

namespace baize {

struct SeatPlace {
  engine::Vec2 face;    // centre of the seat's plate (face, name, chips)
  engine::Vec2 cards;   // centre of the fan of its cards
  engine::Vec2 bubble;  // its bet bubble
  engine::Vec2 label;   // its hand's name
  engine::Vec2 dealer;  // the dealer button, while it has it
  float cardScale = 0.62F;
  float cardStep = 52;  // at least the width of a card's corner index, so every rank shows
  int cardCount = 5;
  // At showdown, where a board game spreads a computer seat's cards face up: the fan's centre,
  // step and scale (a scale of 0 keeps the fan as it was dealt).
  engine::Vec2 showdown;
  float showdownStep = 0;
  float showdownScale = 0;
  // A label for a low's digits in the hand name's place (high-low games).
  bool lowLabel = false;
};

struct RingLayout {
  std::string name;
  std::vector<SeatPlace> seats;       // index = seat; 0 is the user
  engine::Vec2 pot;                   // centre of the pot's chip stacks
  engine::Vec2 potLabel;              // the pot's total
  engine::Vec2 sidePots;              // the row of pots by name, once there is more than one
  bool sidePotsReplaceTotal = false;  // the row stands in the total's place (their sum)
  int mostPotsNamed = 0;              // the row names so many; the last sums the rest (0: all)
  int boardCards = 0;                 // shared cards, at tables that have them
  engine::Vec2 board;                 // their centre
  float boardScale = 0.7F;
  float boardStep = 120;
  engine::Vec2 raisePanel{520, -364};  // centre of the raise panel's foot: it stands on the dock
  int potAnchors = 5;                  // chip stacks of the pot
  float potStackStep = 52;             // between the pot's stacks
  int potMaxChips = 15;                // chips a stack of the pot holds
  // The computers' emoticons on the outer side of their faces, where room allows, rather than
  // on the side of the middle, where the widest bubbles reach.
  bool emoticonsOutside = false;

  // The cards of a full table on it: every seat's fan and the board.
  size_t MostCards() const;
};

// Five-card stud: the user at the bottom left with five cards, up to four others round the
// table, five cards each.
const RingLayout& Stud5TableLayout();
// Hold'em: two cards a seat and the board in the middle; 5 seats for 2 to 5 players, 7 seats for
// 6 or 7.
const RingLayout& HoldemLayout5();
const RingLayout& HoldemLayout7();
// Omaha: the hold'em layouts with four cards a seat, overlapping closer.
const RingLayout& OmahaLayout5();
const RingLayout& OmahaLayout7();

}  // namespace baize
