// Scoring a set pai gow hand: each row plays its own joker, and a split is valid unless the
// two-card hand outranks the five-card hand (a tie is valid).
#pragma once

#include <span>

#include "cards/hand_strength.h"

namespace baize {

// The strength of one row (two or five cards), its joker played for that row alone, so a joker
// in the two-card hand is an ace.
cards::HandStrength RowStrength(std::span<const int> row);

// Whether the two-card row does not beat the five-card row, each read by RowStrength: short
// hands read from the top, the longer winning a tie of the compared cards.
bool IsValidSplit(std::span<const int> two, std::span<const int> five);

}  // namespace baize
