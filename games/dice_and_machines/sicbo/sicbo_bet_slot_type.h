// SicboBetSlotType: the 52 bet spots of the Sic Bo board, their win test on three dice and their
// pays. A spot's value is stable: it orders the board and keys the stored last bet.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace baize {

enum class SicboBetSlotType : int {
  // clang-format off
  BIG, SMALL, ODD, EVEN,
  TRIPLE_1, TRIPLE_2, TRIPLE_3, TRIPLE_4, TRIPLE_5, TRIPLE_6, TRIPLE_ANY,
  DOUBLE_1, DOUBLE_2, DOUBLE_3, DOUBLE_4, DOUBLE_5, DOUBLE_6,
  TOTAL_4, TOTAL_5, TOTAL_6, TOTAL_7, TOTAL_8, TOTAL_9, TOTAL_10,
  TOTAL_11, TOTAL_12, TOTAL_13, TOTAL_14, TOTAL_15, TOTAL_16, TOTAL_17,
  COMB_1_2, COMB_1_3, COMB_1_4, COMB_1_5, COMB_1_6, COMB_2_3, COMB_2_4, COMB_2_5,
  COMB_2_6, COMB_3_4, COMB_3_5, COMB_3_6, COMB_4_5, COMB_4_6, COMB_5_6,
  DICE_1, DICE_2, DICE_3, DICE_4, DICE_5, DICE_6,
  NONE,
  // clang-format on
};

inline constexpr int kSicboSpotCount = static_cast<int>(SicboBetSlotType::NONE);

// Three dice, 1..6 each, in the order rolled.
using SicboDice = std::array<int, 3>;

constexpr int SpotIndex(SicboBetSlotType type) { return static_cast<int>(type); }
constexpr SicboBetSlotType SpotType(int index) { return static_cast<SicboBetSlotType>(index); }
constexpr SicboBetSlotType Triple(int face) { return SpotType(3 + face); }
constexpr SicboBetSlotType Double(int face) { return SpotType(10 + face); }
constexpr SicboBetSlotType Total(int total) { return SpotType(total + 13); }
constexpr SicboBetSlotType Single(int face) { return SpotType(45 + face); }
// The combination of two different faces, in either order.
SicboBetSlotType Combination(int a, int b);

// How many of the dice show the face (0..3).
int CountFace(const SicboDice& dice, int face);

// Every winning spot, in the order of the win test: big or small, even or odd, the triples, any
// triple, the doubles, the total, the combinations, the single faces. A triple also wins big or
// small; a roll always wins at least five spots.
std::vector<SicboBetSlotType> WinningSpots(const SicboDice& dice);

// A winning spot's pay to one: the single faces by how many dice show the face (1, 2, 12), the
// others fixed; NONE, which no board holds, pays 1.
int WinFactor(SicboBetSlotType type, const SicboDice& dice);

}  // namespace baize
