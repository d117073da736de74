#include "games/pai_gow/joker_play.h"

#include <algorithm>
#include <array>
#include <bit>

#include "cards/card.h"
#include "cards/hand_strength.h"

namespace baize {

namespace {

constexpr int kAceOfSpades = 0;

// The id of a rank number (the ace 1 or 14) in a suit.
constexpr int IdOf(int rank, int suit) { return (rank == 14 || rank == 1 ? 0 : rank - 1) * 4 + suit; }

// Bit r for each rank number r held, the ace at both 1 and 14: of each suit, and of all.
struct RankBits {
  std::array<uint16_t, 4> suits = {};
  uint16_t all = 0;

  explicit RankBits(std::span<const int> cards) {
    for (const int id : cards) {
      if (id < 0 || id >= kCardsPerDeck) continue;
      const int rank = RankNumberOfId(id);
      const auto bits = static_cast<uint16_t>(rank == 14 ? (1u << 14) | 2u : 1u << rank);
      suits[static_cast<size_t>(id % 4)] |= bits;
      all |= bits;
    }
  }
};

// The rank that completes the highest five-rank span holding four of its ranks; 0 for none.
int MissingRankOfHighestSpan(uint16_t bits) {
  for (int top = 14; top >= 5; --top) {
    const unsigned span = (bits >> (top - 4)) & 0x1Fu;
    if (std::popcount(span) == 4) return top - 4 + std::countr_zero(~span & 0x1Fu);
  }
  return 0;
}

int StraightFlushCard(const RankBits& bits, int suit) {
  const int missing = MissingRankOfHighestSpan(bits.suits[static_cast<size_t>(suit)]);
  return missing == 0 ? -1 : IdOf(missing, suit);
}

int FlushCard(const RankBits& bits) {
  for (int suit = 0; suit < 4; ++suit) {
    const uint16_t held = bits.suits[static_cast<size_t>(suit)];
    if (std::popcount(static_cast<unsigned>(held & ~2u)) < 4) continue;
    if ((held & (1u << 14)) == 0) return IdOf(14, suit);
    for (int rank = 13; rank >= 2; --rank) {
      if ((bits.all & (1u << rank)) == 0) return IdOf(rank, suit);
    }
  }
  return -1;
}

// The suit of the straight's card: that of the nearest card below the missing rank, else above.
int StraightCard(const RankBits& bits, std::span<const int> cards) {
  const int missing = MissingRankOfHighestSpan(bits.all);
  if (missing == 0) return -1;
  for (int step = 1; step <= 4; ++step) {
    for (const int rank : {missing - step, missing + step}) {
      for (const int id : cards) {
        if (id < 0 || id >= kCardsPerDeck) continue;
        const int held = RankNumberOfId(id);
        if (held == rank || (rank == 1 && held == 14)) return IdOf(missing, id % 4);
      }
    }
  }
  return IdOf(missing, 0);
}

}  // namespace

int JokerCardFor(std::span<const int> cardsWithoutJoker) {
  const RankBits bits(cardsWithoutJoker);
  // Of equal hands the earlier stays: the ace, then a straight flush, a flush, a straight.
  const std::array<int, 6> candidates = {StraightFlushCard(bits, 0),
                                         StraightFlushCard(bits, 1),
                                         StraightFlushCard(bits, 2),
                                         StraightFlushCard(bits, 3),
                                         FlushCard(bits),
                                         StraightCard(bits, cardsWithoutJoker)};
  if (std::ranges::all_of(candidates, [](int card) { return card < 0; })) return kAceOfSpades;
  std::array<int, 8> withCard = {};
  const size_t count = std::min(cardsWithoutJoker.size(), withCard.size() - 1);
  std::copy_n(cardsWithoutJoker.begin(), count, withCard.begin());
  const auto strengthWith = [&](int card) {
    withCard[count] = card;
    return cards::StrengthOf(std::span<const int>(withCard.data(), count + 1));
  };
  int best = kAceOfSpades;
  cards::HandStrength bestStrength = strengthWith(kAceOfSpades);
  for (const int card : candidates) {
    if (card < 0) continue;
    const cards::HandStrength strength = strengthWith(card);
    if (strength > bestStrength) {
      best = card;
      bestStrength = strength;
    }
  }
  return best;
}

std::vector<int> TransformJoker(std::span<const int> cards, int* jokerPlayAs) {
  std::vector<int> played(cards.begin(), cards.end());
  const auto joker = std::find(played.begin(), played.end(), kJokerCardId);
  if (joker == played.end()) return played;
  played.erase(joker);
  const int card = JokerCardFor(played);
  played.push_back(card);
  if (jokerPlayAs != nullptr) *jokerPlayAs = card;
  return played;
}

}  // namespace baize
