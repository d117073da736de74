#include "games/pai_gow/fortune_bet.h"

#include <array>

#include "cards/hand_strength.h"
#include "games/pai_gow/joker_play.h"

namespace baize {

namespace {

constexpr std::array<FortunePayLine, 8> kPayTable = {{
    {PokerHandType::FiveAce, 400},
    {PokerHandType::RoyalFlush, 150},
    {PokerHandType::StraightFlush, 50},
    {PokerHandType::FourOfKind, 25},
    {PokerHandType::FullHouse, 5},
    {PokerHandType::Flush, 4},
    {PokerHandType::ThreeOfKind, 3},
    {PokerHandType::Straight, 2},
}};

}  // namespace

std::span<const FortunePayLine> FortunePayTable() { return kPayTable; }

FortuneResult EvaluateFortune(std::span<const int> sevenCards) {
  const PokerHandType type = cards::StrengthHandType(cards::StrengthOf(TransformJoker(sevenCards)));
  for (const FortunePayLine& line : FortunePayTable())
    if (line.category == type) return {type, line.payFactor};
  return {};
}

}  // namespace baize
