/*
 * Answers questions about a seven-card hand by scanning its positions and returning sets of them
 * as bit masks. The constructor works out the ranks and exact pairs once and nothing changes them
 * later, so the queries can run in any order. A mask from one query can narrow the next, and an
 * empty one simply finds no cards. Where ranks tie, position decides: some queries take the
 * earlier card, others the later, and callers see the difference.
 */
#include "games/pai_gow/seven_cards.h"

#include <bit>

#include "cards/card.h"

namespace baize {

SevenCards::SevenCards(std::span<const int, 7> ids, int jokerAt) : jokerAt_(jokerAt) {
  for (size_t i = 0; i < 7; ++i) {
    ids_[i] = ids[i];
    ranks_[i] = RankNumberOfId(ids[i]);
  }
  for (int rank = 2; rank <= 14; ++rank) {
    const Mask cards = OfRank(rank);
    // Seven cards hold at most three exact pairs, so the three slots of pairs_ suffice. Trips and
    // quads are left out, and the rising loop keeps the pairs in rank order.
    if (std::popcount(cards) == 2) pairs_[pairCount_++] = {cards, rank};
  }
}

cards::HandStrength SevenCards::Strength(Mask cards) const {
  std::array<int, 7> picked = {};
  size_t count = 0;
  for (int at = 0; at < 7; ++at) {
    if ((cards & Bit(at)) != 0) picked[count++] = Id(at);
  }
  // Only the filled part of the array is passed on; the zeros after it would otherwise count as
  // card ids.
  return cards::StrengthOf(std::span<const int>(picked.data(), count));
}

SevenCards::Mask SevenCards::OfRank(int rank, Mask among) const {
  Mask cards = 0;
  for (int at = 0; at < 7; ++at) {
    if ((among & Bit(at)) != 0 && Rank(at) == rank) cards |= Bit(at);
  }
  return cards;
}

bool SevenCards::HasIn(int low, int high, Mask among) const {
  for (int at = 0; at < 7; ++at) {
    if ((among & Bit(at)) != 0 && Rank(at) >= low && Rank(at) <= high) return true;
  }
  return false;
}

int SevenCards::TopRank(Mask among) const {
  int top = 0;
  for (int at = 0; at < 7; ++at) {
    if ((among & Bit(at)) != 0 && Rank(at) > top) top = Rank(at);
  }
  return top;
}

int SevenCards::TopRankHeld(int times) const {
  for (int rank = 14; rank >= 2; --rank) {
    // The match is exact: with three kings and two nines, asking for 2 gives 9, not 13.
    if (Count(rank) == times) return rank;
  }
  return 0;
}

SevenCards::Mask SevenCards::Highest(Mask among) const {
  int best = -1;
  for (int at = 0; at < 7; ++at) {
    // The >= lets a later position replace an equal rank.
    if ((among & Bit(at)) != 0 && (best < 0 || Rank(at) >= Rank(best))) best = at;
  }
  return best < 0 ? 0 : Bit(best);
}

SevenCards::Mask SevenCards::TwoHighest(Mask among) const {
  const Mask first = Highest(among);
  // With a single card among them the second search gets an empty mask and adds nothing, so the
  // result may hold fewer than two cards.
  return static_cast<Mask>(first | Highest(static_cast<Mask>(among & ~first)));
}

SevenCards::Mask SevenCards::TwoHighestMade(Mask among) const {
  for (int rank = 14; rank >= 2; --rank) {
    const Mask cards = OfRank(rank, among);
    // Of trips at positions 1, 4 and 6 this takes 4 and 6, since Highest prefers the later of
    // equals.
    if (std::popcount(cards) >= 2) return TwoHighest(cards);
  }
  return TwoHighest(among);
}

SevenCards::Mask SevenCards::FirstPair(Mask among, bool tripsCount) const {
  for (int rank = 2; rank <= 14; ++rank) {
    const Mask cards = OfRank(rank, among);
    const int count = std::popcount(cards);
    if (count == 2 || (tripsCount && count > 2)) {
      const Mask first = LowestBit(cards);
      // Takes the two earliest positions of the rank, the opposite end from TwoHighestMade.
      return static_cast<Mask>(first | LowestBit(static_cast<Mask>(cards & ~first)));
    }
  }
  return 0;
}

SevenCards::Mask SevenCards::BestFive() const {
  Mask best = 0;
  cards::HandStrength bestStrength = 0;
  // Lexicographic order of the chosen positions is the descending order of the masks read
  // with position 0 as the highest bit.
  for (int code = 0x7F; code >= 0; --code) {
    if (std::popcount(static_cast<unsigned>(code)) != 5) continue;
    Mask cards = 0;
    for (int at = 0; at < 7; ++at) {
      if ((code & (0x40 >> at)) != 0) cards |= Bit(at);
    }
    const cards::HandStrength strength = Strength(cards);
    // A strict comparison keeps the earliest subset among equals. The first one tried is code
    // 0x7C, positions 0 to 4, which becomes mask 0x1F.
    if (best == 0 || strength > bestStrength) {
      best = cards;
      bestStrength = strength;
    }
  }
  return best;
}

SevenCards::Mask SevenCards::LongestRun(bool suited) const {
  Mask longest = 0;
  // Unsuited, a single pass takes in all the suits.
  for (int suit = 0; suit < (suited ? 4 : 1); ++suit) {
    // The first card of each rank, the ace both at 1 and at 14.
    std::array<int, 15> cardOf = {};
    cardOf.fill(-1);
    for (int at = 0; at < 7; ++at) {
      if (suited && Suit(at) != suit) continue;
      const int rank = Rank(at);
      if (rank == 0 || cardOf[static_cast<size_t>(rank)] >= 0) continue;
      cardOf[static_cast<size_t>(rank)] = at;
      if (rank == 14) cardOf[1] = at;
    }
    Mask run = 0;
    for (int rank = 1; rank <= 14; ++rank) {
      const int at = cardOf[static_cast<size_t>(rank)];
      // A missing rank empties the run. The ace's bit can't be set twice in one run, as that would
      // take all thirteen ranks.
      run = at < 0 ? 0 : static_cast<Mask>(run | Bit(at));
      // On equal length the run found first stays: A-2-3 is kept over 9-10-J.
      if (std::popcount(run) > std::popcount(longest)) longest = run;
    }
  }
  return longest;
}

SevenCards::Mask SevenCards::LargestSuit() const {
  Mask largest = 0;
  for (int suit = 0; suit < 4; ++suit) {
    Mask cards = 0;
    for (int at = 0; at < 7; ++at) {
      if (Suit(at) == suit) cards |= Bit(at);
    }
    // Suits of equal size go to the lower suit number, as in a 3-3-1 split.
    if (std::popcount(cards) > std::popcount(largest)) largest = cards;
  }
  return largest;
}

}  // namespace baize
