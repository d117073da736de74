// OmahaPokerHandRanker: the best hands of an Omaha seat, which plays exactly two of its hole cards
// with exactly three board cards: every hole pair with every board triple (6 x 10 on a full
// board), the high by the shared strength, and the eight-or-better low.
//
// A low is five cards of different ranks, each an ace or two to eight; suits, straights and
// flushes do not count against it. Its value is the five ranks as digits, the ace 1, from the
// highest down: 54321 is the best, 87654 the worst, lower beats higher and equal values split.
// Of equal hands the first in combination order (hole pairs outer, board triples inner, both in
// position order) is kept.
#pragma once

#include <span>
#include <string>

#include "cards/card_hand.h"
#include "cards/hand_strength.h"

namespace baize {

// The value of no qualifying low.
inline constexpr int kNoLowHand = -1;

struct OmahaHands {
  CardHand high;                     // the five that play, two hole cards first, scored; empty below three board cards
  cards::HandStrength strength = 0;  // of the high
  CardHand low;                      // the five of the best low with its handRankLow; no cards and -1 for none
};

namespace OmahaPokerHandRanker {

// The best high and, when highLow, the best low of the hole cards with the board.
OmahaHands Find(std::span<const int> hole, std::span<const int> board, bool highLow);

// The low value of five cards: -1 unless they qualify.
int LowValue(std::span<const int> five);
// The digits of the first five cards' ranks (ace 1) from the highest down, whether or not they
// qualify. The list holds at least five ids.
int CalculateLowHandRank(std::span<const int> ids);
// A low hand's value as text, as the table labels a low share: "75321".
std::string LowHandText(const CardHand& hand);

}  // namespace OmahaPokerHandRanker

}  // namespace baize
