/*
 * Scores four cards as a value and a tie-break, joins the two into one comparable number, and
 * finds the best four of five by trying each card left out. Both ways of scoring a hand go through
 * the same function, so values and strengths cannot disagree.
 */
#include "cards/crazy_four_hand_ranker.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "cards/card_hand_comparer.h"

namespace baize {

namespace cards {

namespace {

using namespace CrazyFourPokerHandRank;

// Up to four rank numbers, highest first, as one number that compares as they do one by one.
constexpr int Packed(std::initializer_list<int> ranks) {
  int packed = 0;
  // The first rank takes bits 12 to 15 and each later one the four bits below: {14, 9} gives
  // 0xE900. A fifth rank would make the shift negative.
  int shift = 12;
  for (const int rank : ranks) {
    packed |= rank << shift;
    shift -= 4;
  }
  return packed;
}

struct Scored {
  int value;
  int tieBreak;
};

Scored Score(std::span<const int, 4> ids) {
  std::array<int, 4> r = {};
  for (size_t i = 0; i < 4; ++i) r[i] = RankNumberOfId(ids[i]);
  std::sort(r.begin(), r.end(), std::greater<>());
  const bool flush = ids[0] % 4 == ids[1] % 4 && ids[1] % 4 == ids[2] % 4 && ids[2] % 4 == ids[3] % 4;
  const bool distinct = r[0] > r[1] && r[1] > r[2] && r[2] > r[3];
  // The ace plays low only below the two: A-2-3-4 tops at the four.
  const bool wheel = r[0] == CardRankNumber::Ace && r[1] == 4 && r[2] == 3 && r[3] == 2;
  // The spread alone is not enough: 9-9-7-6 also spans three, so the ranks must be distinct too.
  const int straightTop = !distinct ? 0 : r[0] - r[3] == 3 ? r[0] : wheel ? 4 : 0;
  const int all = Packed({r[0], r[1], r[2], r[3]});
  // The ranks are sorted, so equal ends mean four equal cards. The order of the tests below
  // matters: a straight flush must be caught before the flush and the straight, and two pair
  // before one pair.
  if (r[0] == r[3]) return {FOUR_OF_KIND + r[0], all};
  if (flush && straightTop != 0) return {STRAIGHT_FLUSH_RANK + straightTop, all};
  // Position 2 lies inside the three either way: K-K-K-5 gives 513, K-5-5-5 gives 505.
  if (r[0] == r[2] || r[1] == r[3]) return {THREE_OF_KIND_RANK + r[2], all};
  if (flush) return {FLUSH_RANK + r[0], all};
  if (straightTop != 0) {
    // The three below the top: the wheel's ace reads 14 among them.
    return {STRAIGHT_RANK + straightTop, wheel ? Packed({r[0], r[2], r[3]}) : Packed({r[1], r[2], r[3]})};
  }
  if (r[0] == r[1] && r[2] == r[3]) return {TWO_PAIR_RANK + r[0], Packed({r[2]})};
  if (r[0] == r[1]) return {ONE_PAIR_RANK + r[0], Packed({r[2], r[3]})};
  if (r[1] == r[2]) return {ONE_PAIR_RANK + r[1], Packed({r[0], r[3]})};
  if (r[2] == r[3]) return {ONE_PAIR_RANK + r[2], Packed({r[0], r[1]})};
  return {HIGH_CARD_RANK + r[0], all};
}

}  // namespace

int FourCardValueOf(std::span<const int, 4> ids) { return Score(ids).value; }

int FourCardStrengthOf(std::span<const int, 4> ids) {
  const Scored scored = Score(ids);
  // The tie-break is at most 0xEEEE, so it never reaches the value's bits. A pair of kings with
  // ace and nine is 113 << 16 | 0xE900, and shifting right by 16 gives 113 back.
  return scored.value << kFourCardValueShift | scored.tieBreak;
}

BestFour BestFourOfFive(std::span<const int, 5> ids) {
  static constexpr std::array<int, 5> kLeftOut = {4, 0, 3, 2, 1};
  BestFour best;
  bool found = false;
  for (const int out : kLeftOut) {
    BestFour candidate;
    size_t at = 0;
    for (int i = 0; i < 5; ++i) {
      if (i != out) candidate.ids[at++] = ids[static_cast<size_t>(i)];
    }
    candidate.strength = FourCardStrengthOf(candidate.ids);
    // Strictly greater, so an equal later candidate does not replace an earlier one: of A-K-Q-J-A
    // in mixed suits the first ace plays, not the fifth card.
    if (!found || candidate.strength > best.strength) best = candidate;
    found = true;
  }
  return best;
}

}  // namespace cards

namespace CrazyFourPokerHandRanker {

// Reads the first four cards only and writes the value into the caller's hand. A place without a
// card would count as id 0, so the hand must hold four.
CardHand& CalculateHandRank4Card(CardHand& originHand) {
  std::array<int, 4> ids = {};
  for (size_t i = 0; i < ids.size() && i < originHand.listCard.size(); ++i) ids[i] = originHand.listCard[i].ID();
  originHand.handRank = cards::FourCardValueOf(ids);
  return originHand;
}

CardHand CalculateHand5Card(std::span<const int> ids) {
  // At least five ids are required; further ones are ignored.
  const cards::BestFour best = cards::BestFourOfFive(ids.first<5>());
  CardHand hand{std::span<const int>(best.ids)};
  hand.handRank = cards::FourCardStrengthValue(best.strength);
  return hand;
}

CardHand& GetHigherHandFromListHand(std::span<CardHand> hands) {
  CardHand* best = &hands.front();
  for (CardHand& hand : hands) {
    // Only a loss moves the pointer, which keeps the first of equal hands. The result refers into
    // the caller's span.
    if (CardHandComparer::CompareCrazyFourPokerRank(*best, hand) == CardHandCompareResult::Lose) best = &hand;
  }
  return *best;
}

}  // namespace CrazyFourPokerHandRanker

}  // namespace baize
