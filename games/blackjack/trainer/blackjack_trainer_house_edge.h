// The house-edge calculator's sum: fixed percentage steps for a wider set of rules than the
// strategy tables cover, added in single precision in a fixed order. A guide, not derived from
// the tables.
#pragma once

#include <string>

namespace baize {

struct HouseEdgeRules {
  int deck = 8;  // 1, 2, 4, 5, 6 or 8
  bool hitSoft17 = true;
  bool allowDoubleAfterSplit = true;
  int surrenderKind = 0;  // 1 late surrender
  bool dealerPeek = true;
  int blackjackPayOutRule = 0;  // 3:2, 6:5, 7:5, 1:1
  bool canResplitAce = false;
  int splitTime = 3;   // 0 no split, else up to that many + 1 hands
  int doubleRule = 0;  // any two, any number, 9-11, 10-11, none
};

float CalculateHouseEdge(const HouseEdgeRules& rules);
// Rounded to three places (halves to even), at most seven significant digits, then "%".
std::string HouseEdgeText(float percent);

}  // namespace baize
