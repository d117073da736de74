// RankMasks: the one core every poker scale reads. A hand becomes a few 16-bit masks: bit r of
// counts[k] is set when rank number r occurs more than k times, and bit r of suits[s] when suit s
// holds rank r. Categories then fall out of bit tests, with no sorting and no allocation, for a
// hand of any size up to seven: the value of the masks is the value of the best five (or three)
// cards among them.
//
// The joker is no wild card here: it counts as a spade one rank index above the king, with rank
// number 0, so 10-J-Q-K-joker of spades is a king-high straight flush. It sits on bit 15, kept
// apart from the ace's bit 14 so that K-joker-A never runs. The placeholder is left out entirely.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "cards/card.h"

namespace baize::cards {

inline constexpr uint16_t kJokerBit = 1U << 15;
inline constexpr uint16_t kAceBit = 1U << 14;

// The rank bit of each id 0..52: rank number 2..14, the joker bit 15 (and a spade, as 52 % 4 is 0).
inline constexpr auto kRankBits = [] {
  std::array<uint16_t, kJokerCardId + 1> bits = {};
  for (int id = 0; id < kCardsPerDeck; ++id)
    bits[static_cast<size_t>(id)] = static_cast<uint16_t>(1U << RankNumberOfId(id));
  bits[kJokerCardId] = kJokerBit;
  return bits;
}();

struct RankMasks {
  uint16_t counts[5] = {};  // counts[k]: ranks seen more than k times
  uint16_t suits[4] = {};
  uint32_t suitCounts = 0;  // one byte a suit

  // The suit holding at least `least` cards (of a hand of at most eight), or -1: adding 8 - least
  // to each byte sets its bit 3 exactly when the count reaches `least`.
  constexpr int SuitWithAtLeast(int least) const {
    const uint32_t reached = (suitCounts + 0x01010101U * static_cast<uint32_t>(8 - least)) & 0x08080808U;
    return reached != 0 ? std::countr_zero(reached) / 8 : -1;
  }

  constexpr void Add(int id) {
    if (id < 0 || id > kJokerCardId) return;  // placeholders and foreign ids never match anything
    const uint16_t bit = kRankBits[static_cast<size_t>(id)];
    const int suit = id & 3;
    counts[4] |= counts[3] & bit;
    counts[3] |= counts[2] & bit;
    counts[2] |= counts[1] & bit;
    counts[1] |= counts[0] & bit;
    counts[0] |= bit;
    suits[suit] |= bit;
    suitCounts += 1U << (8 * suit);
  }

  static constexpr RankMasks Of(std::span<const int> ids) {
    RankMasks masks;
    for (const int id : ids) masks.Add(id);
    return masks;
  }
};

// The highest rank of a mask by rank number, as a single bit: the joker (rank number 0) is the
// lowest. 0 for an empty mask.
constexpr uint16_t TopBit(uint16_t mask) {
  const uint16_t plain = mask & static_cast<uint16_t>(~kJokerBit);
  return plain != 0 ? static_cast<uint16_t>(1U << (std::bit_width(plain) - 1U)) : (mask & kJokerBit);
}
// The rank number of a single bit; the joker and the empty mask give 0.
constexpr int RankOfBit(uint16_t bit) { return bit == 0 || bit == kJokerBit ? 0 : std::countr_zero(bit); }
constexpr int TopRank(uint16_t mask) { return RankOfBit(TopBit(mask)); }

// The top card of the highest run of `length` ranks in the mask, the ace also below the two (so
// A-2-3-4-5 tops at 5); the joker extends a run that ends on the king. 0 when there is none.
constexpr int StraightTop(uint16_t mask, int length) {
  const uint32_t ranks = (mask & 0x7FFFU) | ((mask & kAceBit) != 0 ? 2U : 0U);
  uint32_t runs = ranks;
  for (int i = 1; i < length; ++i) runs &= ranks >> i;
  int top = runs != 0 ? static_cast<int>(std::bit_width(runs)) - 1 + length - 1 : 0;
  if (top < 13 && (mask & kJokerBit) != 0) {
    const uint32_t belowJoker = ((1U << (length - 1)) - 1U) << (14 - (length - 1));  // the ranks up to the king
    if ((ranks & belowJoker) == belowJoker) top = 13;
  }
  return top;
}

}  // namespace baize::cards
