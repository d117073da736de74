/*
 * Ranks fixed hands of up to seven cards and compares the ids and verdicts with values worked out
 * by hand. A list of ids becomes a HighCardFlushCardHand, CalculateHandRank settles its longest
 * suit, and HighestFlush, CompareHand and IsNineHigh read that ranked hand. The second test covers
 * straight flushes, which are found straight from the cards without that ranking step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "cards/high_card_flush_hand_ranker.h"
#include "tests/cards/card_names.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

using testing::C;

// Keeps the order of the cards, so the comparisons below check order as well as content.
Cards Ids(const std::vector<Card>& cards) {
  Cards ids;
  for (const Card& card : cards) ids.push_back(card.ID());
  return ids;
}

TEST(HighCardFlushHandRanker, TheLongestSuitIsTheHandAndEqualSuitsAreReadCardByCard) {
  const Cards hearts = {C(3, 'h'), C(9, 's'), C(13, 'h'), C(2, 's'), C(7, 'h'), C(4, 's'), C(5, 'h')};
  EXPECT_EQ(Ids(HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(hearts)).HighestFlush()),
            (Cards{C(3, 'h'), C(13, 'h'), C(7, 'h'), C(5, 'h')}))
      << "one longest suit stays in the hand's order";

  // Clubs and diamonds have three cards each. Queen and nine match, then the five of diamonds
  // beats the four of clubs. The winning suit comes back from high to low, though it was dealt 5,
  // 12, 9.
  const Cards tie = {C(12, 'c'), C(9, 'c'), C(4, 'c'), C(5, 'd'), C(12, 'd'), C(9, 'd'), C(2, 'h')};
  HighCardFlushCardHand hand = HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(tie));
  EXPECT_EQ(Ids(hand.HighestFlush()), (Cards{C(12, 'd'), C(9, 'd'), C(5, 'd')}));

  CardHand poker(tie);
  poker.handRank = 112;
  // The first number is where the slice ends, one past its last card, and the second where it
  // starts: 6 and 3 give cards 3 to 5. Below, 20 is cut to the seven cards there are, so a start
  // of 5 leaves cards 5 and 6.
  const HighCardFlushCardHand tail(poker, 6, 3);
  EXPECT_EQ(Ids(tail.listCard), (Cards{C(5, 'd'), C(12, 'd'), C(9, 'd')})) << "cards 3 .. 5 of a poker hand";
  EXPECT_EQ(tail.handRank, 112);
  EXPECT_EQ(HighCardFlushCardHand(poker, 0, 0).listCard.size(), 7U) << "a count of 0 takes them all";
  EXPECT_EQ(HighCardFlushCardHand(poker, 20, 5).listCard.size(), 2U) << "a count past the end is cut";

  const Cards same = {C(12, 'c'), C(9, 'c'), C(4, 'c'), C(12, 'h'), C(9, 'h'), C(4, 'h')};
  EXPECT_EQ(HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(same)).HighestFlush().front().Suit(),
            CardSuit::Clubs);

  // The verdict is that of the first argument: four suited cards lose to five.
  HighCardFlushCardHand four = HighCardFlushHandRanker::CalculateHandRank(
      HighCardFlushCardHand(Cards{C(2, 's'), C(3, 's'), C(4, 's'), C(6, 's')}));
  HighCardFlushCardHand five = HighCardFlushHandRanker::CalculateHandRank(
      HighCardFlushCardHand(Cards{C(2, 'h'), C(3, 'h'), C(4, 'h'), C(6, 'h'), C(8, 'h')}));
  EXPECT_EQ(HighCardFlushHandRanker::CompareHand(four, five), CardHandCompareResult::Lose);
  HighCardFlushCardHand empty0;
  HighCardFlushCardHand empty1;
  EXPECT_EQ(HighCardFlushHandRanker::CompareHand(empty0, empty1), CardHandCompareResult::Draw);

  EXPECT_TRUE(HighCardFlushHandRanker::IsNineHigh(
      HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(Cards{C(9, 's'), C(5, 's'), C(2, 's')}))));
  EXPECT_FALSE(HighCardFlushHandRanker::IsNineHigh(
      HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(Cards{C(8, 's'), C(7, 's'), C(6, 's')}))));
}

TEST(HighCardFlushHandRanker, TheLongestStraightFlush) {
  struct Case {
    const char* name;
    Cards cards;
    Cards run;
  };
  // In the first case A-K-Q and 3-2-A are both three long. The low run wins, and its ace is listed
  // last, as the lowest card. Runs under three cards give an empty result.
  const Case cases[] = {
      {"ace low wins a tie with ace high",
       {C(14, 's'), C(13, 's'), C(12, 's'), C(3, 's'), C(2, 's')},
       {C(3, 's'), C(2, 's'), C(14, 's')}},
      {"a run of six",
       {C(7, 'h'), C(6, 'h'), C(5, 'h'), C(4, 'h'), C(3, 'h'), C(2, 'h')},
       {C(7, 'h'), C(6, 'h'), C(5, 'h'), C(4, 'h'), C(3, 'h'), C(2, 'h')}},
      {"spades keep a tie",
       {C(9, 'c'), C(8, 'c'), C(7, 'c'), C(5, 's'), C(4, 's'), C(3, 's')},
       {C(5, 's'), C(4, 's'), C(3, 's')}},
      {"two cards of a suit", {C(9, 'c'), C(8, 'c'), C(2, 's')}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ids(HighCardFlushHandRanker::CalculateStraightFlushHand(HighCardFlushCardHand(c.cards))), c.run);
    EXPECT_EQ(HighCardFlushHandRanker::CalculateStraightFlushHand(std::span<const int>(c.cards)), c.run);
  }
  // With true the second seven is skipped and the run goes on to the six. With false it ends the
  // run at 8-7, and the later 7-6, no longer, does not replace it. Two cards are returned here, as
  // the minimum of three is not applied at this level.
  const Cards repeated = {C(8, 'd'), C(7, 'd'), C(7, 'd'), C(6, 'd')};
  EXPECT_EQ(HighCardFlushHandRanker::FindHighestStraight(repeated, true), (Cards{C(8, 'd'), C(7, 'd'), C(6, 'd')}));
  EXPECT_EQ(HighCardFlushHandRanker::FindHighestStraight(repeated, false), (Cards{C(8, 'd'), C(7, 'd')}));
}

}  // namespace
}  // namespace baize
