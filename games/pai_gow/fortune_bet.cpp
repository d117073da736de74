/*
 * Settles the fortune bet by giving the joker a card, ranking the whole hand and looking its
 * category up in the pay table.
 */
#include "games/pai_gow/fortune_bet.h"

#include <array>

#include "cards/card.h"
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
  // Allocation-free: the whole deck of sets is walked to give the bet's return.
  std::array<int, 7> played = {};
  size_t count = 0;
  // The joker is only noted here, wherever it stands, because its card depends on all the others.
  bool joker = false;
  for (const int id : sevenCards) {
    if (id == kJokerCardId) {
      joker = true;
    } else if (count < played.size()) {
      played[count++] = id;
    }
  }
  if (joker) {
    // Seven ids with the joker hold six others, so its card goes to played[6].
    played[count] = JokerCardFor(std::span<const int>(played.data(), count));
    ++count;
  }
  const PokerHandType type = cards::StrengthHandType(cards::StrengthOf(std::span<const int>(played.data(), count)));
  for (const FortunePayLine& line : FortunePayTable()) {
    // Categories are matched exactly: a full house pays 5, while two pair has no line and falls
    // through to the losing result.
    if (line.category == type) return {type, line.payFactor};
  }
  return {};
}

}  // namespace baize
