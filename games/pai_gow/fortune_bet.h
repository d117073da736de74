// The fortune side bet: it pays on the player's seven cards alone, whatever the main result,
// settled at the deal. The best five of the seven, the joker played as in the main game, pays
// five aces 400 to 1 down to a straight 2 to 1; anything less loses.
#pragma once

#include <span>

#include "shell/poker_hand_type.h"

namespace baize {

struct FortuneResult {
  PokerHandType category = PokerHandType::None;  // None when the bet loses
  int payFactor = 0;                             // so many to one; 0 loses
  bool Wins() const { return payFactor > 0; }
};

struct FortunePayLine {
  PokerHandType category;
  int payFactor;
};

// The pay table, best line first.
std::span<const FortunePayLine> FortunePayTable();

// The fortune of seven card ids (the joker 52 may be among them).
FortuneResult EvaluateFortune(std::span<const int> sevenCards);

}  // namespace baize
