/*
 * Checks how two scored hands are ordered when their values tie, and that the order holds over
 * every class of hand. The ids are first scored by the five-card or three-card ranker, because the
 * comparer starts from that value and looks at the cards only to settle what it leaves equal.
 * Hand-picked pairs cover the tie rules, and the last two tests build one hand for each distinct
 * class, sort them with the comparer and count the steps. Comparing can reorder the cards inside a
 * hand, so hands are passed as copies wherever their order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "tests/cards/card_names.h"

namespace baize {
namespace {

using Cards = std::vector<int>;
using R = CardHandCompareResult;

using testing::C;

// Builds the hand and fills in its value; a hand that was not scored has nothing for the comparer
// to start from.
CardHand Scored(const Cards& ids) {
  CardHand hand(ids);
  return CardHandRanker::CalculateHandRank(hand);
}

// The result expected when the two hands swap places; a draw stays a draw.
R Reverse(R r) { return r == R::Win ? R::Lose : r == R::Lose ? R::Win : R::Draw; }

TEST(CardHandComparer, SettlesEqualValuesByTheShapeOfTheHandEitherWayRound) {
  struct Case {
    const char* name;
    Cards first;
    Cards second;
    R result;
  };
  // In the first row the kings and then the aces tie, the queen beats the jack, and the 3 against
  // the 9 is not reached. Suits do not break ties, as the royal flushes show, and the wheel counts
  // as five high, so it loses to a six-high straight.
  const Case cases[] = {
      {"pair kickers",
       {C(13, 's'), C(13, 'h'), C(14, 'd'), C(12, 'c'), C(3, 's')},
       {C(13, 'd'), C(13, 'c'), C(14, 's'), C(11, 'h'), C(9, 'd')},
       R::Win},
      {"two pair kicker",
       {C(13, 's'), C(13, 'h'), C(7, 'd'), C(7, 'c'), C(2, 's')},
       {C(13, 'd'), C(13, 'c'), C(7, 's'), C(7, 'h'), C(14, 'd')},
       R::Lose},
      {"two pair, lower pair first",
       {C(13, 's'), C(13, 'h'), C(8, 'd'), C(8, 'c'), C(2, 's')},
       {C(13, 'd'), C(13, 'c'), C(7, 's'), C(7, 'h'), C(14, 'd')},
       R::Win},
      {"trips kicker",
       {C(12, 's'), C(12, 'h'), C(12, 'd'), C(13, 'c'), C(2, 's')},
       {C(12, 'c'), C(12, 'h'), C(12, 'd'), C(13, 's'), C(4, 'd')},
       R::Lose},
      {"full houses on a shared three",
       {C(13, 's'), C(13, 'h'), C(13, 'd'), C(2, 'c'), C(2, 's')},
       {C(13, 's'), C(13, 'h'), C(13, 'd'), C(3, 'c'), C(3, 's')},
       R::Lose},
      {"flush card by card",
       {C(14, 'h'), C(13, 'h'), C(9, 'h'), C(5, 'h'), C(3, 'h')},
       {C(14, 's'), C(13, 's'), C(9, 's'), C(5, 's'), C(2, 's')},
       R::Win},
      {"two wheels",
       {C(14, 'h'), C(2, 'c'), C(3, 'h'), C(4, 'h'), C(5, 'h')},
       {C(14, 's'), C(2, 's'), C(3, 'd'), C(4, 's'), C(5, 's')},
       R::Draw},
      {"wheel against six high",
       {C(14, 'h'), C(2, 'c'), C(3, 'h'), C(4, 'h'), C(5, 'h')},
       {C(6, 's'), C(2, 's'), C(3, 'd'), C(4, 's'), C(5, 's')},
       R::Lose},
      {"royal flushes draw",
       {C(14, 'h'), C(13, 'h'), C(12, 'h'), C(11, 'h'), C(10, 'h')},
       {C(14, 's'), C(13, 's'), C(12, 's'), C(11, 's'), C(10, 's')},
       R::Draw},
      {"five aces over a royal", {0, 0, 1, 2, 3}, {C(14, 's'), C(13, 's'), C(12, 's'), C(11, 's'), C(10, 's')}, R::Win},
      // Two cards against five: each hand from its own top, the longer winning a full match.
      {"K2 against K9753", {C(13, 's'), C(2, 'd')}, {C(13, 'h'), C(9, 'c'), C(7, 'd'), C(5, 's'), C(3, 'h')}, R::Lose},
      {"KQ against KJ953", {C(13, 's'), C(12, 'd')}, {C(13, 'h'), C(11, 'c'), C(9, 'd'), C(5, 's'), C(3, 'h')}, R::Win},
      {"KQ against KQ953",
       {C(13, 's'), C(12, 'd')},
       {C(13, 'h'), C(12, 'c'), C(9, 'd'), C(5, 's'), C(3, 'h')},
       R::Lose},
      {"99 against 99432", {C(9, 's'), C(9, 'd')}, {C(9, 'h'), C(9, 'c'), C(4, 'd'), C(3, 's'), C(2, 'h')}, R::Lose},
      {"two pairs of nines", {C(9, 's'), C(9, 'd')}, {C(9, 'h'), C(9, 'c')}, R::Draw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardHand a = Scored(c.first);
    CardHand b = Scored(c.second);
    // The ace of spades appears twice, so this hand needs more than one deck. Its value is 10000
    // plus 14 for the ace.
    if (c.first == Cards{0, 0, 1, 2, 3}) EXPECT_EQ(a.handRank, 10014);
    EXPECT_EQ(CardHandComparer::ComparePokerRank(a, b), c.result);
    // Swapping the arguments must mirror the result, which catches a rule that favours the first
    // hand.
    EXPECT_EQ(CardHandComparer::ComparePokerRank(b, a), Reverse(c.result));
  }
  CardHand superRoyal = Scored({C(14, 'h'), C(13, 'h'), C(12, 'h'), C(11, 'h'), C(10, 'h')});
  CardHand royal = superRoyal;
  // The cards are the same in both hands, so only the value set here can make the first one win.
  superRoyal.handRank = 1900;
  EXPECT_EQ(CardHandComparer::ComparePokerRank(superRoyal, royal), R::Win);
  EXPECT_EQ(CardHandComparer::CompareCrazyFourPokerRank(royal, royal), R::Draw);
}

TEST(CardHandComparer, ACardByCardTieLeavesBothHandsSortedAndAPairTieLeavesThemAlone) {
  CardHand a = Scored({C(9, 'c'), C(14, 'd'), C(5, 'h'), C(3, 'h'), C(2, 's')});
  CardHand b = Scored({C(2, 'c'), C(3, 'd'), C(14, 'h'), C(9, 'h'), C(5, 's')});
  EXPECT_EQ(CardHandComparer::ComparePokerRank(a, b), R::Draw);
  // Sorted by rank with the ace as 14, not by id: the ace of diamonds has id 2, the lowest here,
  // yet comes last.
  EXPECT_EQ(a.GetListCardID(), (Cards{C(2, 's'), C(3, 'h'), C(5, 'h'), C(9, 'c'), C(14, 'd')}));
  EXPECT_EQ(b.GetListCardID(), (Cards{C(2, 'c'), C(3, 'd'), C(5, 's'), C(9, 'h'), C(14, 'h')}));

  const Cards pairCards = {C(7, 'c'), C(14, 'd'), C(7, 'h'), C(3, 'h'), C(2, 's')};
  CardHand p = Scored(pairCards);
  CardHand q = Scored({C(7, 's'), C(14, 'h'), C(7, 'd'), C(3, 'd'), C(2, 'c')});
  EXPECT_EQ(CardHandComparer::ComparePokerRank(p, q), R::Draw);
  // A caller that relies on the order of the cards can count on it after a pair tie, but has to
  // copy the hand before a card-by-card one.
  EXPECT_EQ(p.GetListCardID(), pairCards);
}

// One representative of every distinct five-card hand (a rank pattern, suited or not), sorted by
// the comparer: neighbours never draw, and values never fall.
TEST(CardHandComparer, OrdersTheDistinctFiveCardHandsStrictly) {
  std::vector<CardHand> hands;
  // Each loop starts at the rank of the one outside it, so every set of five ranks comes up once,
  // in rising order. Rank 0 is the ace.
  for (int a = 0; a < 13; ++a)
    for (int b = a; b < 13; ++b)
      for (int c = b; c < 13; ++c)
        for (int d = c; d < 13; ++d)
          for (int e = d; e < 13; ++e) {
            const int ranks[] = {a, b, c, d, e};
            bool fourOrLess = true;
            bool distinct = true;
            for (int i = 0; i < 5; ++i) {
              int same = 0;
              for (int j = 0; j < 5; ++j) same += ranks[j] == ranks[i];
              fourOrLess = fourOrLess && same <= 4;
              distinct = distinct && same == 1;
            }
            // Five cards of one rank cannot come from a single deck, so those 13 sets are dropped.
            if (!fourOrLess) continue;
            Cards mixed;
            std::array<int, 13> used = {};
            // Equal ranks take successive suits, so no id repeats. The lowest rank starts one suit
            // later: five different ranks give one club and four spades, which keeps the hand from
            // being a flush.
            for (const int r : ranks) mixed.push_back(r * 4 + (used[static_cast<size_t>(r)]++ + (r == a ? 1 : 0)) % 4);
            hands.push_back(Scored(mixed));
            if (distinct) hands.push_back(Scored({a * 4, b * 4, c * 4, d * 4, e * 4}));
          }
  // There are 6188 sets of five ranks. Less the 13 dropped that is 6175, and the 1287 sets with no
  // repeated rank are added again as flushes, giving 7462.
  ASSERT_EQ(hands.size(), 7462U);
  // The comparator takes its hands by value because comparing may sort their cards. Only a loss
  // counts as less, so a draw is false both ways round, as std::sort requires.
  std::sort(hands.begin(), hands.end(),
            [](CardHand x, CardHand y) { return CardHandComparer::CompareCrazyFourPokerRank(x, y) == R::Lose; });
  // The first hand is a class of its own, and each win over the neighbour below adds one. A single
  // draw would leave the count short.
  int classes = 1;
  for (size_t i = 1; i < hands.size(); ++i) {
    CardHand lower = hands[i - 1];
    CardHand higher = hands[i];
    EXPECT_LE(lower.handRank, higher.handRank);
    if (CardHandComparer::ComparePokerRank(higher, lower) == R::Win) ++classes;
  }
  EXPECT_EQ(classes, 7462);
}

TEST(CardHandComparer, ThreeCardHandsFormTheirClasses) {
  std::vector<CardHand> hands;
  for (int a = 0; a < 13; ++a)
    for (int b = a; b < 13; ++b)
      for (int c = b; c < 13; ++c) {
        // The ranks rise, so comparing neighbours is enough to find a repeat.
        const bool distinct = a != b && b != c;
        // A fixed suit for each position keeps the ids apart and rules out a flush, even with
        // three equal ranks.
        CardHand mixed(Cards{a * 4, b * 4 + 1, c * 4 + 2});
        hands.push_back(ThreeCardPokerHandRanker::CalculateHandRank(mixed));
        // A hand with a repeated rank cannot be of one suit in a single deck, so it has no flush
        // version.
        if (!distinct) continue;
        CardHand suited(Cards{a * 4, b * 4, c * 4});
        hands.push_back(ThreeCardPokerHandRanker::CalculateHandRank(suited));
      }
  std::sort(hands.begin(), hands.end(),
            [](CardHand x, CardHand y) { return CardHandComparer::ComparePokerRank(x, y) == R::Lose; });
  int classes = 1;
  for (size_t i = 1; i < hands.size(); ++i) {
    CardHand lower = hands[i - 1];
    CardHand higher = hands[i];
    if (CardHandComparer::ComparePokerRank(higher, lower) == R::Win) ++classes;
  }
  // 455 sets of three ranks, plus the 286 without a repeat counted again as flushes, make 741.
  EXPECT_EQ(classes, 741);
}

}  // namespace
}  // namespace baize
