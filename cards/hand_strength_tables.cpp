#include "cards/hand_strength_tables.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/rank_masks.h"

namespace baize::cards {

namespace {

// A hand's class as the comparer reads it: the category, then up to five rank numbers in the
// order they are compared, 0 where a short hand has no card. Packed a nibble each, the class
// orders as a number exactly as the comparer orders hands.
using Class = uint32_t;

enum Category : int {
  kHighCard,
  kOnePair,
  kTwoPair,
  kThreeOfKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfKind,
  kStraightFlush,
  kRoyalFlush,
  kFiveAces,
};

constexpr Class Pack(int category, std::initializer_list<int> ranks) {
  Class packed = static_cast<Class>(category);
  size_t placed = 0;
  for (const int rank : ranks) {
    packed = packed << 4 | static_cast<Class>(rank);
    ++placed;
  }
  for (; placed < 5; ++placed) packed <<= 4;
  return packed;
}
constexpr int CategoryOf(Class c) { return static_cast<int>(c >> 20); }
constexpr int FirstRankOf(Class c) { return static_cast<int>(c >> 16 & 0xF); }

// Rank masks here are by rank number, bit r for rank r, as RankMasks keeps them.
uint16_t Without(uint16_t mask, int rank) { return rank > 0 ? mask & static_cast<uint16_t>(~(1U << rank)) : mask; }

// The highest `count` ranks of the mask, from the top; 0 for each missing.
std::array<int, 5> Highest(uint16_t mask, int count) {
  std::array<int, 5> ranks = {};
  for (int i = 0; i < count; ++i) {
    ranks[static_cast<size_t>(i)] = TopRank(mask);
    mask = Without(mask, ranks[static_cast<size_t>(i)]);
  }
  return ranks;
}

// The best hand of rank counts by rank number (2..14) when no suit holds five.
Class ClassOfRanks(const std::array<int, 15>& count) {
  std::array<uint16_t, 6> atLeast = {};  // atLeast[k]: the ranks held k times or more
  for (int rank = CardRankNumber::Two; rank <= CardRankNumber::Ace; ++rank) {
    for (int k = 1; k <= count[static_cast<size_t>(rank)] && k < 6; ++k)
      atLeast[static_cast<size_t>(k)] |= static_cast<uint16_t>(1U << rank);
  }
  const uint16_t any = atLeast[1];
  if ((atLeast[5] & kAceBit) != 0) return Pack(kFiveAces, {});
  if (const int four = TopRank(atLeast[4]); four != 0) return Pack(kFourOfKind, {four, TopRank(Without(any, four))});
  const int three = TopRank(atLeast[3]);
  if (const int pair = TopRank(Without(atLeast[2], three)); three != 0 && pair != 0)
    return Pack(kFullHouse, {three, pair});
  if (const int top = StraightTop(any, 5); top != 0) return Pack(kStraight, {top});
  if (three != 0) {
    const auto k = Highest(Without(any, three), 2);
    return Pack(kThreeOfKind, {three, k[0], k[1]});
  }
  const auto pairs = Highest(atLeast[2], 2);
  if (pairs[1] != 0) {
    return Pack(kTwoPair, {pairs[0], pairs[1], TopRank(Without(Without(any, pairs[0]), pairs[1]))});
  }
  if (pairs[0] != 0) {
    const auto k = Highest(Without(any, pairs[0]), 3);
    return Pack(kOnePair, {pairs[0], k[0], k[1], k[2]});
  }
  const auto k = Highest(any, 5);
  return Pack(kHighCard, {k[0], k[1], k[2], k[3], k[4]});
}

// The best hand of one suit's ranks (bit 0 the two), or 0 under five ranks.
Class ClassOfFlush(uint16_t suitRanks) {
  if (std::popcount(suitRanks) < 5) return 0;
  const auto mask = static_cast<uint16_t>(suitRanks << CardRankNumber::Two);
  const int top = StraightTop(mask, 5);
  if (top == CardRankNumber::Ace) return Pack(kRoyalFlush, {});
  if (top != 0) return Pack(kStraightFlush, {top});
  const auto k = Highest(mask, 5);
  return Pack(kFlush, {k[0], k[1], k[2], k[3], k[4]});
}

struct RankEntry {
  uint64_t counts = 0;
  Class hand = 0;
};

// Every rank count of up to seven cards: four of a rank at most, five of the ace for a hand
// whose joker was played as an ace.
void CollectRankCounts(std::array<int, 15>& count, int rank, int cards, uint64_t counts, std::vector<RankEntry>& out) {
  if (rank > CardRankNumber::Ace) {
    out.push_back({counts, ClassOfRanks(count)});
    return;
  }
  const int most = std::min(rank == CardRankNumber::Ace ? 5 : 4, 7 - cards);
  for (int n = 0; n <= most; ++n) {
    count[static_cast<size_t>(rank)] = n;
    const uint64_t field = uint64_t{static_cast<uint64_t>(n)}
                           << ((rank - CardRankNumber::Two) * strength_keys::kRankFieldBits);
    CollectRankCounts(count, rank + 1, cards + n, counts + field, out);
  }
  count[static_cast<size_t>(rank)] = 0;
}

// A strength is its category and the place of its class among the category's classes.
class Numbering {
 public:
  explicit Numbering(std::vector<Class> classes) : classes_(std::move(classes)) {
    std::sort(classes_.begin(), classes_.end());
    classes_.erase(std::unique(classes_.begin(), classes_.end()), classes_.end());
    for (int category = 0; category <= kFiveAces + 1; ++category) {
      firstOf_[static_cast<size_t>(category)] = At(static_cast<Class>(category) << 20);
    }
  }
  const std::vector<Class>& Classes() const { return classes_; }
  uint16_t StrengthOf(Class c) const {
    const size_t place = At(c) - firstOf_[static_cast<size_t>(CategoryOf(c))];
    assert(place < (size_t{1} << HandStrengthTables::kCategoryShift));
    return static_cast<uint16_t>(CategoryOf(c) << HandStrengthTables::kCategoryShift | static_cast<int>(place));
  }

 private:
  size_t At(Class c) const {
    return static_cast<size_t>(std::lower_bound(classes_.begin(), classes_.end(), c) - classes_.begin());
  }

  std::vector<Class> classes_;
  std::array<size_t, kFiveAces + 2> firstOf_ = {};
};

int ScaleValueOf(Class c) {
  const int category = CategoryOf(c);
  if (category == kFiveAces) return CardHandRank::FIVE_ACES_RANK + CardRankNumber::Ace;
  return category * 100 + FirstRankOf(c);
}

// The perfect hash: the top bits of a key's product with the multiplier pick its bucket, the
// next ones its base slot. Buckets are placed largest first, each at the first displacement that
// puts all its keys in free slots. False when two keys of a bucket share a base, or a bucket
// finds no room: the multiplier will not do.
bool PlaceBuckets(const std::vector<uint64_t>& keys, uint64_t multiplier, std::span<uint16_t> displacement) {
  constexpr int kBucketBits = HandStrengthTables::kBucketBits;
  constexpr size_t kSlots = size_t{1} << HandStrengthTables::kSlotBits;
  std::vector<std::vector<uint64_t>> buckets(displacement.size());
  for (const uint64_t key : keys) {
    const uint64_t h = key * multiplier;
    buckets[h >> (64 - kBucketBits)].push_back((h >> (64 - kBucketBits - HandStrengthTables::kSlotBits)) &
                                               (kSlots - 1));
  }
  std::vector<size_t> order(buckets.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return buckets[a].size() != buckets[b].size() ? buckets[a].size() > buckets[b].size() : a < b;
  });
  std::vector<bool> taken(kSlots);
  for (const size_t b : order) {
    std::vector<uint64_t>& bases = buckets[b];
    std::sort(bases.begin(), bases.end());
    if (std::adjacent_find(bases.begin(), bases.end()) != bases.end()) return false;
    const auto freeAt = [&](uint64_t d) {
      return std::none_of(bases.begin(), bases.end(), [&](uint64_t s) { return taken[(s + d) & (kSlots - 1)]; });
    };
    uint64_t d = 0;
    while (d <= 0xFFFF && !freeAt(d)) ++d;
    if (d > 0xFFFF) return false;
    displacement[b] = static_cast<uint16_t>(d);
    for (const uint64_t s : bases) taken[(s + d) & (kSlots - 1)] = true;
  }
  return true;
}

}  // namespace

HandStrengthTables::HandStrengthTables() {
  std::vector<RankEntry> entries;
  std::array<int, 15> count = {};
  CollectRankCounts(count, CardRankNumber::Two, 0, 0, entries);
  std::array<Class, size_t{1} << 13> flushes = {};
  for (size_t mask = 0; mask < flushes.size(); ++mask) flushes[mask] = ClassOfFlush(static_cast<uint16_t>(mask));

  std::vector<Class> classes;
  for (const RankEntry& e : entries) classes.push_back(e.hand);
  for (const Class c : flushes) {
    if (c != 0) classes.push_back(c);
  }
  const Numbering numbering(std::move(classes));
  static_assert(kFiveAcesValue == CardHandRank::FIVE_ACES_RANK + CardRankNumber::Ace);
  for (auto& firsts : firstPlaceOfRank_) firsts.fill(kPlaceMask + 1);
  for (const Class c : numbering.Classes()) {
    const uint16_t strength = numbering.StrengthOf(c);
    const int category = CategoryOf(c);
    if (category == kFiveAces) continue;
    // Each rank up to the class's own keeps the least place that reaches it.
    const int rank = ScaleValueOf(c) - category * 100;
    auto& firsts = firstPlaceOfRank_[static_cast<size_t>(category)];
    for (int r = 1; r <= rank; ++r) {
      uint16_t& first = firsts[static_cast<size_t>(r - 1)];
      first = std::min(first, static_cast<uint16_t>(strength & kPlaceMask));
    }
  }
  for (size_t mask = 0; mask < flushes.size(); ++mask)
    byFlush_[mask] = flushes[mask] != 0 ? numbering.StrengthOf(flushes[mask]) : 0;

  std::vector<uint64_t> keys;
  for (const RankEntry& e : entries) keys.push_back(e.counts);
  uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
  while (!PlaceBuckets(keys, multiplier | 1, displacement_)) {
    multiplier = multiplier * 6364136223846793005ULL + 1442695040888963407ULL;
  }
  multiplier_ = multiplier | 1;
  for (const RankEntry& e : entries) byRanks_[Slot(e.counts)] = numbering.StrengthOf(e.hand);
}

}  // namespace baize::cards
