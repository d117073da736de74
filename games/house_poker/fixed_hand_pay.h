// FixedHandPay: the fixed table a main bet is paid on by the rank of the hand (Let It Ride,
// Mississippi Stud, Bonus Six): each category above a pair pays its own, a pair pays by the band of
// pairs it reaches, and anything lower loses.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "cards/card_hand.h"
#include "cards/hand_strength.h"
#include "cards/side_bets.h"

namespace baize {

// A band of pairs: the lowest pair it holds, by its value on the five-card scale (100 + its rank),
// and what the band pays.
struct PairPay {
  int lowest;
  int pay;
};

// The categories above a pair, highest first, each with its pay: royal flush, straight flush, four
// of a kind, full house, flush, straight, three of a kind, two pair.
constexpr std::array<std::pair<int, int>, 8> CategoryPays(const std::array<int, 8>& pays) {
  constexpr std::array<int, 8> kCategories = {CardHandRank::ROYAL_FLUSH_RANK,   CardHandRank::STRAIGHT_FLUSH_RANK,
                                              CardHandRank::FOUR_OF_KIND_RANK,  CardHandRank::FULL_HOUSE_RANK,
                                              CardHandRank::FLUSH_RANK,         CardHandRank::STRAIGHT_RANK,
                                              CardHandRank::THREE_OF_KIND_RANK, CardHandRank::TWO_PAIR_RANK};
  std::array<std::pair<int, int>, 8> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = {kCategories[i], pays[i]};
  return table;
}

// A main bet's fixed table as data: two pair and up pay by `categories` (CategoryPays), a pair by
// the first of `pairs` (highest first) it reaches, anything lower `loses`.
struct FixedHandPay {
  std::array<std::pair<int, int>, 8> categories;
  std::span<const PairPay> pairs;
  int loses = -1;

  // The pay of a hand by its five-card-scale value.
  int Of(int handValue) const {
    if (handValue >= CardHandRank::TWO_PAIR_RANK) return PayOf(categories, handValue);
    for (const PairPay& band : pairs) {
      if (handValue >= band.lowest) return band.pay;
    }
    return loses;
  }
  // The pay of the best five of `cards`, by their strength: the path the exhaustive counts hold.
  int OfCards(std::span<const int> cards) const { return Of(cards::StrengthScaleValue(cards::StrengthOf(cards))); }
};

}  // namespace baize
