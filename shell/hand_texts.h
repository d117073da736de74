// The texts of poker hand values (category base plus one rank number: 105 is a pair of fives,
// 714 four aces) and of hand categories, for result strips, pay tables and statistics.
#pragma once

#include <string>
#include <string_view>

#include "shell/game_type.h"
#include "shell/poker_hand_type.h"

namespace baize::Utility {

// The name of a rank number: "2".."10", "Jack", "Queen", "King", "Ace" for 14, "A" for 0,
// "Joker" for 52, otherwise empty. The card layer's names build on this one.
std::string GetCardNameFromRank(int rank);

// "Pair of 5", "Four of Ace", "King high", "Super Royal Flush", "Five Aces", or the localised
// text of the category; without is5Card, the three-card text.
std::string GetRankStringFromInt(int rank, bool is5Card);
// The localisation key of a hand value's category: "one pair" ... "royal flush", else "high card".
std::string_view ConvertRankIntToString(int rank);
// On the three-card scale, where a straight beats a flush.
std::string_view ConverThreeCardtRankIntToString(int rank);
PokerHandType ConvertRankIntToPokerHandType(int rank);
int GetIntFromPokerHandType(PokerHandType type);
std::string_view GetHandTypeString(PokerHandType type, GameType gameType);

}  // namespace baize::Utility
