/*
 * Turns a roll of three dice into the list of winning spots and gives the pay of each. Both halves
 * rely on the enum's order: ranges of neighbouring values stand for one kind of bet, and faces or
 * totals are turned into spots by offsets. Reordering the enum would therefore break the tests,
 * the pays and the stored bets together.
 */
#include "games/dice_and_machines/sicbo/sicbo_bet_slot_type.h"

#include <utility>

namespace baize {

namespace {

// Indexed by total - 4, so a total of 9 reads entry 5 and pays 7.
constexpr std::array<int, 14> kTotalFactors = {62, 31, 18, 12, 8, 7, 6, 6, 7, 8, 12, 18, 31, 62};
constexpr int kEvenMoney = 1;
constexpr int kTripleFactor = 180;
constexpr int kAnyTripleFactor = 31;
constexpr int kDoubleFactor = 11;
constexpr int kCombinationFactor = 6;
// A face on three dice pays 12, not 3.
constexpr std::array<int, 4> kSingleFactors = {0, 1, 2, 12};

constexpr int kFirstCombination = static_cast<int>(SicboBetSlotType::COMB_1_2);

bool IsIn(SicboBetSlotType type, SicboBetSlotType first, SicboBetSlotType last) {
  return SpotIndex(type) >= SpotIndex(first) && SpotIndex(type) <= SpotIndex(last);
}

}  // namespace

// Skips the pairs that start with a lower face, then steps to b. For 4 and 2: swapped to 2 and 4,
// 31 + 5 + 1 = 37, which is COMB_2_4. The faces must differ and lie in 1 to 6.
SicboBetSlotType Combination(int a, int b) {
  if (a > b) std::swap(a, b);
  int index = kFirstCombination;
  for (int low = 1; low < a; ++low) index += 6 - low;
  return SpotType(index + (b - a - 1));
}

int CountFace(const SicboDice& dice, int face) {
  int count = 0;
  for (const int die : dice) count += die == face ? 1 : 0;
  return count;
}

// A roll of 2, 2, 5 totals 9 and wins small, odd, double 2, total 9, combination 2-5, and singles
// 2 and 5.
std::vector<SicboBetSlotType> WinningSpots(const SicboDice& dice) {
  std::vector<SicboBetSlotType> wins;
  const int total = dice[0] + dice[1] + dice[2];
  // Totals of 3 and 18 fall outside both ranges and have no total spot either.
  if (total >= 11 && total <= 17) wins.push_back(SicboBetSlotType::BIG);
  if (total >= 4 && total <= 10) wins.push_back(SicboBetSlotType::SMALL);
  wins.push_back(total % 2 == 0 ? SicboBetSlotType::EVEN : SicboBetSlotType::ODD);
  bool anyTriple = false;
  for (int face = 1; face <= 6; ++face) {
    if (CountFace(dice, face) == 3) {
      wins.push_back(Triple(face));
      anyTriple = true;
    }
  }
  if (anyTriple) wins.push_back(SicboBetSlotType::TRIPLE_ANY);
  for (int face = 1; face <= 6; ++face) {
    // Two or more, so a triple wins its double as well.
    if (CountFace(dice, face) >= 2) wins.push_back(Double(face));
  }
  if (total >= 4 && total <= 17) wins.push_back(Total(total));
  for (int a = 1; a <= 5; ++a) {
    for (int b = a + 1; b <= 6; ++b) {
      if (CountFace(dice, a) > 0 && CountFace(dice, b) > 0) wins.push_back(Combination(a, b));
    }
  }
  for (int face = 1; face <= 6; ++face) {
    if (CountFace(dice, face) > 0) wins.push_back(Single(face));
  }
  return wins;
}

// Expects a spot that has won; it does not test the roll itself.
int WinFactor(SicboBetSlotType type, const SicboDice& dice) {
  using T = SicboBetSlotType;
  if (IsIn(type, T::DICE_1, T::DICE_6)) {
    // Undoes the offset of Single(): DICE_1 is 46, giving face 1.
    const int count = CountFace(dice, SpotIndex(type) - 45);
    return count == 1 || count == 3 ? kSingleFactors[static_cast<size_t>(count)] : kSingleFactors[2];
  }
  if (IsIn(type, T::BIG, T::EVEN)) return kEvenMoney;
  if (IsIn(type, T::TRIPLE_1, T::TRIPLE_6)) return kTripleFactor;
  if (type == T::TRIPLE_ANY) return kAnyTripleFactor;
  if (IsIn(type, T::DOUBLE_1, T::DOUBLE_6)) return kDoubleFactor;
  if (IsIn(type, T::TOTAL_4, T::TOTAL_17)) {
    return kTotalFactors[static_cast<size_t>(SpotIndex(type) - SpotIndex(T::TOTAL_4))];
  }
  if (IsIn(type, T::COMB_1_2, T::COMB_5_6)) return kCombinationFactor;
  return 1;
}

}  // namespace baize
