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

// Bit r for each rank number r the cards hold, the ace at both 1 and 14.
uint16_t RankBits(std::span<const int> cards, int suit) {
  uint16_t bits = 0;
  for (const int id : cards) {
    if (id < 0 || id >= kCardsPerDeck || (suit >= 0 && id % 4 != suit)) continue;
    const int rank = RankNumberOfId(id);
    bits = static_cast<uint16_t>(bits | (1u << rank));
    if (rank == 14) bits = static_cast<uint16_t>(bits | 2u);
  }
  return bits;
}

// The rank that completes the highest five-rank span holding four of its ranks; 0 for none.
int MissingRankOfHighestSpan(uint16_t bits) {
  for (int top = 14; top >= 5; --top) {
    const unsigned span = (bits >> (top - 4)) & 0x1Fu;
    if (std::popcount(span) == 4) return top - 4 + std::countr_zero(~span & 0x1Fu);
  }
  return 0;
}

// The suit of the straight's card: that of the nearest card below the missing rank, else above.
int SuitNear(std::span<const int> cards, int missing) {
  const auto suitOfRank = [&](int rank) {
    for (const int id : cards) {
      if (id < 0 || id >= kCardsPerDeck) continue;
      const int held = RankNumberOfId(id);
      if (held == rank || (rank == 1 && held == 14)) return id % 4;
    }
    return -1;
  };
  for (int step = 1; step <= 4; ++step) {
    if (const int suit = suitOfRank(missing - step); suit >= 0) return suit;
    if (const int suit = suitOfRank(missing + step); suit >= 0) return suit;
  }
  return 0;
}

// The card that completes the highest straight flush span of a suit; -1 for none.
int StraightFlushCard(std::span<const int> cards, int suit) {
  const int missing = MissingRankOfHighestSpan(RankBits(cards, suit));
  return missing == 0 ? -1 : IdOf(missing, suit);
}

int FlushCard(std::span<const int> cards) {
  const uint16_t held = RankBits(cards, -1);
  for (int suit = 0; suit < 4; ++suit) {
    const uint16_t bits = RankBits(cards, suit);
    if (std::popcount(static_cast<unsigned>(bits & ~2u)) < 4) continue;
    if ((bits & (1u << 14)) == 0) return IdOf(14, suit);
    for (int rank = 13; rank >= 2; --rank)
      if ((held & (1u << rank)) == 0) return IdOf(rank, suit);
    for (int rank = 13; rank >= 2; --rank)
      if ((bits & (1u << rank)) == 0) return IdOf(rank, suit);
  }
  return -1;
}

int StraightCard(std::span<const int> cards) {
  const int missing = MissingRankOfHighestSpan(RankBits(cards, -1));
  return missing == 0 ? -1 : IdOf(missing, SuitNear(cards, missing));
}

}  // namespace

int JokerCardFor(std::span<const int> cardsWithoutJoker) {
  std::array<int, 8> withCard = {};
  const size_t count = std::min(cardsWithoutJoker.size(), withCard.size() - 1);
  std::copy_n(cardsWithoutJoker.begin(), count, withCard.begin());
  const auto strengthWith = [&](int card) {
    withCard[count] = card;
    return cards::StrengthOf(std::span<const int>(withCard.data(), count + 1));
  };
  int best = kAceOfSpades;
  cards::HandStrength bestStrength = strengthWith(kAceOfSpades);
  // Of equal hands the earlier stays: the ace, then a straight flush, a flush, a straight.
  for (const int card : {StraightFlushCard(cardsWithoutJoker, 0), StraightFlushCard(cardsWithoutJoker, 1),
                         StraightFlushCard(cardsWithoutJoker, 2), StraightFlushCard(cardsWithoutJoker, 3),
                         FlushCard(cardsWithoutJoker), StraightCard(cardsWithoutJoker)}) {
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
