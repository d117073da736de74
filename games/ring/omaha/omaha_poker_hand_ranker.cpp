/*
 * Finds a seat's best high and low by trying each hole pair with each board triple. Find works out
 * the triples once, then lets every pair extend them, keeping the best pair and triple for each
 * side and building the CardHands only at the end. Lows are handled as bit masks of ranks while
 * searching and become digit values afterwards. The remaining functions value or print five given
 * cards without a search.
 */
#include "games/ring/omaha/omaha_poker_hand_ranker.h"

#include <algorithm>
#include <array>
#include <functional>

#include "cards/best_of_subsets.h"
#include "cards/card_hand_ranker.h"

namespace baize::OmahaPokerHandRanker {

namespace {

constexpr int kHoleCardsPlayed = 2;
constexpr int kBoardCardsPlayed = 3;
constexpr int kHandCards = kHoleCardsPlayed + kBoardCardsPlayed;
constexpr int kMostBoardCards = 5;
constexpr int kMostTriples = 10;  // three of five
constexpr int kHighestLowRank = 8;

// A card's rank in a low, the ace 1; 0 for a card above eight.
int LowRank(int id) {
  const int rank = RankNumberOfId(id, false);
  return rank >= 1 && rank <= kHighestLowRank ? rank : 0;
}

// One bit per low rank of the cards, or 0 unless all of them are low and of different ranks.
unsigned LowMask(std::span<const int> ids) {
  unsigned mask = 0;
  for (const int id : ids) {
    const int rank = LowRank(id);
    // A rank above eight or a repeated one rules out the whole set. Bit 0 is never used, so 0 can
    // stand for no low.
    if (rank == 0 || (mask & (1U << rank)) != 0) return 0;
    mask |= 1U << rank;
  }
  return mask;
}

// Five low ranks as digits, the highest first.
int ValueOfMask(unsigned mask) {
  int value = 0;
  for (int rank = kHighestLowRank; rank >= 1; --rank) {
    // Bits 7, 5, 3, 2 and 1 give 7, 75, 753, 7532 and finally 75321.
    if ((mask & (1U << rank)) != 0) value = value * 10 + rank;
  }
  return value;
}

struct Triple {
  std::array<int, kBoardCardsPlayed> ids{};
  cards::HandState state;
  unsigned lowMask = 0;
};

std::array<int, kHandCards> IdsOf(const std::array<int, 2>& pair, const Triple& triple) {
  return {pair[0], pair[1], triple.ids[0], triple.ids[1], triple.ids[2]};
}

}  // namespace

OmahaHands Find(std::span<const int> hole, std::span<const int> board, bool highLow) {
  OmahaHands found;
  found.low.handRankLow = kNoLowHand;
  std::array<Triple, kMostTriples> triples;
  int tripleCount = 0;
  // Cards past the fifth are ignored, which keeps the triples within their array of ten.
  const std::span<const int> seen = board.first(std::min<size_t>(board.size(), kMostBoardCards));
  cards::ForEachSubset<kBoardCardsPlayed>(static_cast<int>(seen.size()), [&](std::span<const int, 3> at) {
    Triple& triple = triples[static_cast<size_t>(tripleCount++)];
    for (size_t i = 0; i < at.size(); ++i) triple.ids[i] = seen[static_cast<size_t>(at[i])];
    triple.state = cards::HandState::Of(triple.ids);
    triple.lowMask = LowMask(triple.ids);
  });

  bool haveHigh = false;
  unsigned bestLowMask = 0;
  std::array<int, 2> highPair{};
  std::array<int, 2> lowPair{};
  const Triple* highTriple = nullptr;
  const Triple* lowTriple = nullptr;
  cards::ForEachSubset<kHoleCardsPlayed>(static_cast<int>(hole.size()), [&](std::span<const int, 2> at) {
    const int a = hole[static_cast<size_t>(at[0])];
    const int b = hole[static_cast<size_t>(at[1])];
    const std::array<int, 2> pair = {a, b};
    const unsigned pairLow = highLow ? LowMask(pair) : 0;
    for (int t = 0; t < tripleCount; ++t) {
      const Triple& triple = triples[static_cast<size_t>(t)];
      const cards::HandStrength strength = triple.state.With(pair).Strength();
      // The strict comparison keeps the first of equal hands, and haveHigh lets the first one in
      // whatever its strength.
      if (!haveHigh || strength > found.strength) {
        haveHigh = true;
        found.strength = strength;
        highPair = pair;
        highTriple = &triple;
      }
      // A rank shared by pair and triple would leave fewer than five different ranks: ace-two in
      // the hole cannot play with 2-5-7 on the board.
      if (pairLow == 0 || triple.lowMask == 0 || (pairLow & triple.lowMask) != 0) continue;
      const unsigned mask = pairLow | triple.lowMask;
      // Both masks have five bits, so the highest differing rank decides, just as in the digit
      // values: 65432 has mask 124 and 75321 has 174, and the smaller is the better low.
      if (lowTriple == nullptr || mask < bestLowMask) {
        bestLowMask = mask;
        lowPair = pair;
        lowTriple = &triple;
      }
    }
  });
  if (highTriple != nullptr) {
    const std::array<int, kHandCards> ids = IdsOf(highPair, *highTriple);
    found.high = CardHand(std::span<const int>(ids));
    // The search compares strengths; the hand's own rank value is worked out once, for the winner.
    found.high.handRank = CardHandRanker::BestValue(ids);
  }
  if (lowTriple != nullptr) {
    const std::array<int, kHandCards> ids = IdsOf(lowPair, *lowTriple);
    found.low = CardHand(std::span<const int>(ids));
    found.low.handRankLow = ValueOfMask(bestLowMask);
  }
  return found;
}

int LowValue(std::span<const int> five) {
  if (five.size() < static_cast<size_t>(kHandCards)) return kNoLowHand;
  const std::span<const int> hand = five.first(kHandCards);
  // The mask only tests whether the cards qualify; the value comes from the ranks themselves.
  return LowMask(hand) == 0 ? kNoLowHand : CalculateLowHandRank(hand);
}

int CalculateLowHandRank(std::span<const int> ids) {
  std::array<int, kHandCards> ranks{};
  for (size_t i = 0; i < ranks.size() && i < ids.size(); ++i) ranks[i] = RankNumberOfId(ids[i], false);
  std::sort(ranks.begin(), ranks.end(), std::greater<>());
  int value = 0;
  for (const int rank : ranks) value = value * 10 + rank;
  return value;
}

std::string LowHandText(const CardHand& hand) {
  // Fewer than five cards give an empty text.
  if (hand.listCard.size() < static_cast<size_t>(kHandCards)) return {};
  return std::to_string(CalculateLowHandRank(hand.GetListCardID()));
}

}  // namespace baize::OmahaPokerHandRanker
