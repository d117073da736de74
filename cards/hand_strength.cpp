/*
 * Handles the rarer part of hand evaluation, five cards of one suit, and translates a strength's
 * category into the hand type.
 */
#include "cards/hand_strength.h"

#include <array>

namespace baize::cards {

HandStrength HandState::WithFiveOfASuit(uint64_t fives) const {
  const HandStrengthTables& tables = HandStrengthTables::Get();
  // Each suit has four bits of the count, so a lowest set bit of 11 means suit 2, whose ranks
  // start at bit 32. Seven cards cannot hold five of two suits.
  const int suit = std::countr_zero(fives) / 4;
  const auto ranks = static_cast<uint16_t>((suits_ >> (16 * suit)) & strength_keys::kSuitRanks);
  // A repeated ace may make five of a suit from four ranks: that is no flush.
  if (const HandStrength flush = tables.ByFlush(ranks); flush != 0) return flush;
  return tables.ByRanks(strength_keys::RankCountsOf(counts_));
}

HandStrength StrengthWithSuits(std::span<const int> ids) { return HandState::Of(ids).Strength(); }

PokerHandType StrengthHandType(HandStrength strength) {
  constexpr std::array<PokerHandType, HandStrengthTables::kCategories> kByCategory = {
      PokerHandType::Highcard,      PokerHandType::OnePair,    PokerHandType::TwoPair,   PokerHandType::ThreeOfKind,
      PokerHandType::Straight,      PokerHandType::Flush,      PokerHandType::FullHouse, PokerHandType::FourOfKind,
      PokerHandType::StraightFlush, PokerHandType::RoyalFlush, PokerHandType::FiveAce};
  // The array follows the category order of the strength tables; an index past its end gives None.
  const size_t index = strength >> kStrengthCategoryShift;
  return index < kByCategory.size() ? kByCategory[index] : PokerHandType::None;
}

}  // namespace baize::cards
