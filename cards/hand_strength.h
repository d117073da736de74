// HandStrength: the full strength of a poker hand of up to seven cards, as one number that orders
// hands exactly as CardHandComparer orders their best five, kickers included: a higher strength
// wins, an equal one draws. Showdowns, splits, best-hand searches and bonuses compare these; a
// CardHand is made only where a view shows the five cards.
//
// A hand of fewer than five cards orders as if padded with cards below the two that pair nothing,
// as the comparer reads short hands (K-Q beats K-J-9-5-3, loses to K-Q-9-5-3). Five aces, from a
// joker played as an ace, rank above the royal flush. Ids that are no card (-1, the placeholder,
// the joker) are left out: a joker must be played into a card first. At most four cards of a
// rank, five only of the ace. Evaluation allocates nothing.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/hand_strength_tables.h"
#include "shell/poker_hand_type.h"

namespace baize::cards {

// The category in the top four bits (0 high card .. 9 royal flush, 10 five aces), the place
// among the category's hands below them.
using HandStrength = uint16_t;

// A hand as the sum of its cards' keys: a shared board's state is made once, and each player's
// hole cards are added to a copy of it.
class HandState {
 public:
  constexpr HandState() = default;
  static constexpr HandState Of(std::span<const int> ids) {
    HandState state;
    for (const int id : ids) state.Add(id);
    return state;
  }

  constexpr HandState& Add(int id) {
    const strength_keys::CardKey& key = strength_keys::kCardKeys[strength_keys::KeyIndex(id)];
    counts_ += key.counts;
    suits_ |= key.suits;
    return *this;
  }
  constexpr HandState With(int id) const { return HandState(*this).Add(id); }
  constexpr HandState With(std::span<const int> ids) const {
    HandState state = *this;
    for (const int id : ids) state.Add(id);
    return state;
  }

  // The strength of the best five of up to seven cards.
  HandStrength Strength() const {
    if (const uint64_t fives = counts_ & strength_keys::kFiveOfASuit; fives != 0) [[unlikely]] {
      return WithFiveOfASuit(fives);
    }
    return HandStrengthTables::Get().ByRanks(strength_keys::RankCountsOf(counts_));
  }

 private:
  uint64_t counts_ = strength_keys::kEmptyCounts;
  uint64_t suits_ = 0;

  HandStrength WithFiveOfASuit(uint64_t fives) const;
};

// HandState::Of(ids).Strength(), kept out of line for StrengthOf's rare case.
HandStrength StrengthWithSuits(std::span<const int> ids);

// The strength of up to seven ids. Only the counts are summed; the rare hand with five of a suit
// is summed again with its suits' ranks.
inline HandStrength StrengthOf(std::span<const int> ids) {
  uint64_t counts = strength_keys::kEmptyCounts;
  for (const int id : ids)
    counts += strength_keys::kCardCounts[static_cast<unsigned>(id) & strength_keys::kCountsIndexMask];
  if ((counts & strength_keys::kFiveOfASuit) != 0) [[unlikely]]
    return StrengthWithSuits(ids);
  return HandStrengthTables::Get().ByRanks(strength_keys::RankCountsOf(counts));
}

inline constexpr int kStrengthCategoryShift = HandStrengthTables::kCategoryShift;

// The category as a CardHandRank base: 0, 100 .. 900, or FIVE_ACES_RANK.
constexpr int StrengthCategory(HandStrength strength) {
  const int index = strength >> kStrengthCategoryShift;
  return index == HandStrengthTables::kCategories - 1 ? CardHandRank::FIVE_ACES_RANK : index * 100;
}
// The lowest strength of a category (a CardHandRank base), for "a pair or better" and pay lines.
constexpr HandStrength LowestStrengthOf(int categoryBase) {
  const int index =
      categoryBase == CardHandRank::FIVE_ACES_RANK ? HandStrengthTables::kCategories - 1 : categoryBase / 100;
  return static_cast<HandStrength>(index << kStrengthCategoryShift);
}
// The category as pay tables, jackpots and texts name it.
PokerHandType StrengthHandType(HandStrength strength);
// The five-card-scale value, category base plus one rank, that CardHandRanker gives the hand.
inline int StrengthScaleValue(HandStrength strength) { return HandStrengthTables::Get().ScaleValue(strength); }

constexpr CardHandCompareResult CompareStrengths(HandStrength first, HandStrength second) {
  if (first == second) return CardHandCompareResult::Draw;
  return first > second ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

}  // namespace baize::cards
