// PaiGowAiType: the ten house ways by which a pai gow hand is set, and PaiGowPairType, the
// classes of a pair that the two-pair rules read. The values are stored as the chosen house way,
// so they never change.
#pragma once

namespace baize {

enum class PaiGowAiType : int {
  Canterbury = 0,
  Foxwoods = 1,
  BritishColumbia = 2,
  GreatBritain = 3,
  SantaAna = 4,
  HarborlightPlaza = 5,
  FourQueens = 6,
  GoldenNugget = 7,
  MgmGrand = 8,
  FlamingoTallwick = 9,
};

inline constexpr int kHouseWayCount = 10;

// A stored or chosen index as a house way: anything outside 0..9 plays Canterbury.
constexpr PaiGowAiType PaiGowAiTypeOf(int value) {
  return value >= 0 && value < kHouseWayCount ? static_cast<PaiGowAiType>(value) : PaiGowAiType::Canterbury;
}

enum class PaiGowPairType : int { Low = 0, Medium = 1, High = 2, Ace = 3 };

}  // namespace baize
