// HandStrengthTables: what a HandState reads to give its strength, and the keys its cards add.
// A state is the sum of its cards' keys: three bits a rank counting that rank's cards, and a
// nibble a suit that counts from 3, so that a fifth card of the suit sets the nibble's top bit;
// beside them the four suits' rank masks. Without five of a suit the strength depends on the
// rank counts alone, and one table holds it, reached by a perfect hash of the counts. With five
// of a suit (in seven cards that leaves no room for a full house or four of a kind) it depends on
// the suit's ranks alone, and a 13-bit rank-mask table holds it.
//
// The tables are built once, on first use, in some 40 ms, and then only read: the function-local
// static makes the first use thread-safe. A strength reads 288 KiB of them (rank counts 256,
// displacements 16, flushes 16), which stays in the core's second-level cache; the five-card-scale
// value of a strength reads 352 bytes more, so a lone value costs no miss of its own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/card.h"

namespace baize::cards {

namespace strength_keys {

// The suits' nibbles sit at the bottom, so that the bias and the test of a state fit in an
// instruction's immediate, and the rank counts above them, read by one shift.
inline constexpr int kRankFieldBits = 3;
inline constexpr int kRankShift = 16;
inline constexpr uint64_t kEmptyCounts = 0x3333;
inline constexpr uint64_t kFiveOfASuit = 0x8888;
constexpr uint64_t RankCountsOf(uint64_t counts) { return counts >> kRankShift; }
inline constexpr uint16_t kSuitRanks = 0x1FFF;

// The rank's place in the counts and in a suit's mask: 0 for the two up to 12 for the ace.
constexpr int RankPlace(int id) { return RankNumberOfId(id) - CardRankNumber::Two; }

struct CardKey {
  uint64_t counts = 0;
  uint64_t suits = 0;  // 16 bits a suit
};

// The keys of ids 0..51; ids outside them read the last, which adds nothing.
inline constexpr size_t kNoCardKey = kCardsPerDeck;
constexpr size_t KeyIndex(int id) { return std::min(static_cast<size_t>(static_cast<unsigned>(id)), kNoCardKey); }

inline constexpr auto kCardKeys = [] {
  std::array<CardKey, kCardsPerDeck + 1> keys = {};
  for (int id = 0; id < kCardsPerDeck; ++id) {
    const int suit = id % 4;
    keys[static_cast<size_t>(id)].counts =
        (uint64_t{1} << (kRankShift + RankPlace(id) * kRankFieldBits)) | (uint64_t{1} << (4 * suit));
    keys[static_cast<size_t>(id)].suits = uint64_t{1} << (16 * suit + RankPlace(id));
  }
  return keys;
}();
// The counts alone, for the sum that reads no suit's ranks, by the id's low ten bits: one
// operation cheaper than a bound, and every id not a card (-1, the joker, the placeholder)
// reads a key that adds nothing.
inline constexpr unsigned kCountsIndexMask = 1023;
static_assert(kNullCardId <= static_cast<int>(kCountsIndexMask));
inline constexpr auto kCardCounts = [] {
  std::array<uint64_t, kCountsIndexMask + 1> counts = {};
  for (size_t id = 0; id < kCardsPerDeck; ++id) counts[id] = kCardKeys[id].counts;
  return counts;
}();

}  // namespace strength_keys

class HandStrengthTables {
 public:
  static constexpr int kSlotBits = 17;
  static constexpr int kBucketBits = 13;
  static constexpr int kCategoryShift = 12;
  static constexpr int kCategories = 11;  // high card .. royal flush, then five aces

  static const HandStrengthTables& Get() {
    static const HandStrengthTables tables;
    return tables;
  }

  // The slot of rank counts: the top bits of their product pick a bucket, whose displacement
  // moves the next bits to a slot no other counts use.
  size_t Slot(uint64_t rankCounts) const {
    const uint64_t h = rankCounts * multiplier_;
    const size_t bucket = h >> (64 - kBucketBits);
    const uint64_t base = h >> (64 - kBucketBits - kSlotBits);
    return (base + displacement_[bucket]) & ((size_t{1} << kSlotBits) - 1);
  }
  uint16_t ByRanks(uint64_t rankCounts) const { return byRanks_[Slot(rankCounts)]; }
  // 0 for a mask of fewer than five ranks.
  uint16_t ByFlush(uint16_t suitRanks) const { return byFlush_[suitRanks]; }
  // The five-card-scale value of a strength: its category's base and one rank. A category's
  // strengths rise with the rank the scale keeps, so that rank counts the ranks whose first
  // strength the place reaches.
  int ScaleValue(uint16_t strength) const {
    const size_t category = strength >> kCategoryShift;
    if (category == kCategories - 1) return kFiveAcesValue;
    const uint16_t place = strength & kPlaceMask;
    const std::array<uint16_t, kRankSlots>& firsts = firstPlaceOfRank_[category];
    int rank = 0;
    for (size_t r = 0; r < kRankSlots; ++r) rank += firsts[r] <= place ? 1 : 0;
    return static_cast<int>(category) * 100 + rank;
  }

 private:
  HandStrengthTables();

  uint64_t multiplier_ = 0;
  std::array<uint16_t, size_t{1} << kSlotBits> byRanks_ = {};         // 256 KiB
  std::array<uint16_t, size_t{1} << kBucketBits> displacement_ = {};  // 16 KiB
  std::array<uint16_t, size_t{1} << 13> byFlush_ = {};                // 16 KiB
  static constexpr uint16_t kPlaceMask = (1U << kCategoryShift) - 1;
  static constexpr int kFiveAcesValue = 10014;
  // Entry r - 1 of a category: the first place whose scale rank is r or more (1 .. 16), past
  // every place when none is.
  static constexpr size_t kRankSlots = 16;
  std::array<std::array<uint16_t, kRankSlots>, kCategories> firstPlaceOfRank_ = {};
};

}  // namespace baize::cards
