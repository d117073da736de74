// SevenCards: a pai gow hand of seven cards, its joker already played into a card, read by
// position. The house ways pick cards as sets of positions, so a card that the joker doubles
// (the ace of spades beside the ace of spades) is still two cards.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "cards/hand_strength.h"

namespace baize {

class SevenCards {
 public:
  // A set of positions, bit i for position i.
  using Mask = uint8_t;
  static constexpr Mask kAll = 0x7F;
  static constexpr Mask Bit(int at) { return static_cast<Mask>(1u << at); }

  struct Pair {
    Mask cards = 0;
    int rank = 0;
  };

  // jokerAt: the position of the joker's card, -1 without a joker.
  SevenCards(std::span<const int, 7> ids, int jokerAt);

  int Id(int at) const { return ids_[static_cast<size_t>(at)]; }
  int Rank(int at) const { return ranks_[static_cast<size_t>(at)]; }  // ace 14
  int Suit(int at) const { return Id(at) % 4; }
  cards::HandStrength Strength(Mask cards) const;
  // The joker's card, when there is one; 0 otherwise.
  Mask Joker() const { return jokerAt_ < 0 ? 0 : Bit(jokerAt_); }

  // The groups of exactly two cards of a rank, ascending by rank.
  std::span<const Pair> ExactPairs() const { return {pairs_.data(), pairCount_}; }
  Mask OfRank(int rank, Mask among = kAll) const;
  int Count(int rank, Mask among = kAll) const { return std::popcount(OfRank(rank, among)); }
  bool Has(int rank, Mask among) const { return OfRank(rank, among) != 0; }
  bool HasIn(int low, int high, Mask among) const;
  int TopRank(Mask among) const;  // 0 for none
  // The highest rank held exactly so many times; 0 for none.
  int TopRankHeld(int times) const;
  // The first card of a rank, by position; 0 for none.
  Mask First(int rank, Mask among) const { return LowestBit(OfRank(rank, among)); }
  // The highest card by rank (the later of equal ranks).
  Mask Highest(Mask among) const;
  // The two highest by rank.
  Mask TwoHighest(Mask among) const;
  // Two cards of the highest rank that repeats among them, else the two highest.
  Mask TwoHighestMade(Mask among) const;
  // The first pair among the cards: two of the lowest rank that they hold twice or more (with
  // tripsCount; else exactly twice); 0 for none.
  Mask FirstPair(Mask among, bool tripsCount) const;
  // The five of the best hand: the earliest of the subsets that score best.
  Mask BestFive() const;
  // The longest run of ranks (ace high or low), one card a rank, of one suit when suited.
  Mask LongestRun(bool suited) const;
  // The cards of the suit that holds most.
  Mask LargestSuit() const;

  static Mask LowestBit(Mask cards) { return static_cast<Mask>(cards & -cards); }

 private:
  std::array<int, 7> ids_ = {};
  std::array<int, 7> ranks_ = {};
  std::array<Pair, 3> pairs_ = {};
  size_t pairCount_ = 0;
  int jokerAt_ = -1;
};

}  // namespace baize
