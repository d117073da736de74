/*
 * Turns a card's zero-based rank and its suit into readable text.
 */
#include "cards/card.h"

#include <array>

namespace baize {

namespace {

constexpr std::array<const char*, 13> kRankNames = {"Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
// Indexed by the suit's numeric value, so the order here must match that enum.
constexpr std::array<const char*, 5> kSuitNames = {"Spades", "Clubs", "Diamonds", "Hearts", "NULL"};

}  // namespace

// A rank outside 0 to 12 never reaches the table.
std::string Card::GetRankName() const { return rank_ >= 0 && rank_ <= 12 ? kRankNames[rank_] : "none"; }

std::string Card::GetName(int id) {
  const Card card(id);
  return std::to_string(id) + "_" + card.GetRankName() + "_" + kSuitNames[static_cast<int>(card.Suit())];
}

}  // namespace baize
