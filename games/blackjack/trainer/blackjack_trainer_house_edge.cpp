/*
 * Adds a fixed step for each rule that departs from the base game, then prints the sum as a
 * percentage.
 */
#include "games/blackjack/trainer/blackjack_trainer_house_edge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace baize {

float CalculateHouseEdge(const HouseEdgeRules& rules) {
  constexpr std::array<float, 4> kPayout = {0.64F, 2.03F, 1.09F, 2.91F};
  constexpr std::array<float, 5> kDouble = {0, -0.23F, 0.09F, 0.18F, 1.48F};
  // The clamp keeps an out-of-range choice inside the array. Default rules start at 0.64 here and
  // gain 0.02 for eight decks: 0.66 in all. Six decks add nothing.
  float edge = kPayout[static_cast<size_t>(std::clamp(rules.blackjackPayOutRule, 0, 3))];
  if (!rules.hitSoft17) edge += -0.22F;
  switch (rules.deck) {
    case 1: edge += -0.48F; break;
    case 2: edge += -0.19F; break;
    case 4: edge += -0.06F; break;
    case 5: edge += -0.03F; break;
    case 8: edge += 0.02F; break;
    default: break;
  }
  if (!rules.allowDoubleAfterSplit) edge += 0.14F;
  if (rules.surrenderKind == 1) edge += -0.08F;
  if (!rules.dealerPeek) edge += 0.11F;
  edge += kDouble[static_cast<size_t>(std::clamp(rules.doubleRule, 0, 4))];
  if (rules.splitTime == 0) {
    edge += 0.57F;
  } else {
    if (rules.canResplitAce) edge += -0.08F;
    if (rules.splitTime == 1) edge += 0.10F;
    if (rules.splitTime == 2) edge += 0.01F;
  }
  return edge;
}

std::string HouseEdgeText(float percent) {
  const float rounded = std::nearbyint(percent * 1000.0F) / 1000.0F;
  std::array<char, 32> text{};
  // Seven digits hide the error of a float widened to double, so 0.66F prints as 0.66.
  std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(rounded));
  std::string out = text.data();
  // A tiny negative such as -0.0003 rounds to negative zero, which would print its sign.
  if (out == "-0") out = "0";
  return out + "%";
}

}  // namespace baize
