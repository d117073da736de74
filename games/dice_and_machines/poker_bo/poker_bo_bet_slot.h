// PokerBoBetSlot: the nine bet spots of PokerBo. A spot's value is stable: it keys every per-spot
// map and ends the spot's stored last-bet key. The four suit spots carry the values of the card
// suits (id % 4), so a suit spot's value is the suit it counts.
#pragma once

#include <array>
#include <string_view>

namespace baize {

enum class PokerBoBetSlot : int {
  Spades = 0,
  Clubs = 1,
  Diamond = 2,
  Heart = 3,
  High_Card = 4,
  Pair = 5,
  TwoPair = 6,
  ThreeOfKind = 7,
  StraightUp = 8,
};

inline constexpr int kPokerBoSpots = 9;
inline constexpr int kPokerBoSuitSpots = 4;

constexpr int SpotIndex(PokerBoBetSlot slot) { return static_cast<int>(slot); }
constexpr PokerBoBetSlot SpotAt(int index) { return static_cast<PokerBoBetSlot>(index); }
constexpr bool IsSuitSpot(PokerBoBetSlot slot) { return SpotIndex(slot) < kPokerBoSuitSpots; }

// The names the felt and the nodes go by, in the spots' order.
inline constexpr std::array<std::string_view, kPokerBoSpots> kPokerBoSpotNames = {
    "spades", "clubs", "diamonds", "hearts", "highCard", "pair", "twoPair", "threeOfKind", "straightUp"};

}  // namespace baize
