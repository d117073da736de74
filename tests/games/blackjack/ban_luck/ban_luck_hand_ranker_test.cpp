/*
 * Checks how Ban Luck hands are valued, classed, paid and compared, first on hand-picked rows,
 * then by counting over whole sets of hands. The picked hands go through GetHandInfo, whose result
 * feeds both GetMultiplier and CompareHand; the counting tests call Evaluate straight on the span
 * ForEachHand lends them. The ace is the delicate part, as its value hangs on the number of cards
 * held. The tests share no state and can run in any order.
 */
#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/cards/card_names.h"

namespace baize {
namespace {

using testing::C;
using Cards = std::vector<int>;
using R = BLHandRank;
using Result = BanLuckHandCompareResult;
namespace Ranker = BanLuckHandRanker;

TEST(BanLuckHandRanker, ValuesHandsByTheAceRulesOfTheirSize) {
  struct Case {
    Cards cards;
    int point;
    R rank;
    int multiplier;
  };
  // In three cards one ace moves and the others count 1: ace, ace, nine is 11 + 1 + 9 = 21, while
  // ace, ace, king would make 22 and drops to 10 + 1 + 10 = 21.
  const Case cases[] = {
      {{C(14, 's')}, 11, R::none, 1},
      {{C(14, 's'), C(13, 'h')}, 21, R::BanLuck, 2},
      {{C(14, 's'), C(14, 'h')}, 21, R::BanBan, 3},
      {{C(14, 's'), C(4, 'h')}, 15, R::FreeHand, 1},
      {{C(14, 's'), C(2, 'h')}, 13, R::none, 1},
      {{C(14, 's'), C(9, 'h')}, 20, R::License, 1},
      {{C(8, 's'), C(7, 'h')}, 15, R::FreeHand, 1},
      // Three cards: the ace high, then 10, then low, whichever first stays within 21.
      {{C(14, 's'), C(5, 'h'), C(6, 'c')}, 21, R::License, 1},
      {{C(14, 's'), C(13, 'h'), C(12, 'c')}, 21, R::License, 1},
      {{C(14, 's'), C(14, 'h'), C(9, 'c')}, 21, R::License, 1},
      {{C(14, 's'), C(14, 'h'), C(13, 'c')}, 21, R::License, 1},
      {{C(14, 's'), C(14, 'h'), C(14, 'c')}, 13, R::none, 1},
      // Four or five cards count every ace 1.
      {{C(14, 's'), C(14, 'h'), C(14, 'c'), C(14, 'd')}, 4, R::none, 1},
      {{C(14, 's'), C(5, 'h'), C(5, 'c'), C(4, 'd')}, 15, R::FreeHand, 1},
      {{C(2, 's'), C(3, 'h'), C(4, 'c'), C(5, 'd'), C(6, 's')}, 20, R::FiveDragon, 2},
      {{C(2, 's'), C(3, 'h'), C(4, 'c'), C(5, 'd'), C(7, 's')}, 21, R::FiveDragon, 3},
      {{C(2, 's'), C(3, 'h'), C(4, 'c'), C(5, 'd'), C(8, 's')}, 22, R::Bust, 1},
      {{C(10, 's'), C(9, 'h'), C(5, 'c')}, 24, R::Bust, 1},
  };
  for (const Case& c : cases) {
    const BanLuckHandInfo hand = Ranker::GetHandInfo(c.cards);
    EXPECT_EQ(hand.point, c.point) << ::testing::PrintToString(c.cards);
    EXPECT_EQ(hand.HandRank, c.rank) << ::testing::PrintToString(c.cards);
    EXPECT_EQ(Ranker::GetMultiplier(hand), c.multiplier) << ::testing::PrintToString(c.cards);
    EXPECT_EQ(hand.Cards, c.cards);
    // Ace with king is classed Ban-Luck instead, so the flag stays down even there.
    EXPECT_FALSE(hand.isBlackjack);
  }
}

TEST(BanLuckHandRanker, ComparesByClassThenPoint) {
  struct Case {
    Cards first, second;
    // Seen from the first hand: WIN means it beats the second.
    Result result;
  };
  // Points decide between two License hands, 17 losing to 19, but not between two Five Dragons or
  // two busts: 24 against 25 is a draw.
  const Case cases[] = {
      {{C(2, 's'), C(3, 'h'), C(4, 'c'), C(5, 'd'), C(3, 's')},
       {C(2, 'c'), C(3, 'd'), C(4, 'h'), C(5, 's'), C(7, 'c')},
       Result::DRAW},                                                                          // Five Dragons 17 and 21
      {{C(10, 's'), C(8, 'h')}, {C(12, 's'), C(8, 'c')}, Result::DRAW},                        // 18 and 18
      {{C(10, 's'), C(2, 'h')}, {C(10, 'c'), C(9, 'h'), C(5, 'd')}, Result::WIN},              // none beats Bust
      {{C(10, 's'), C(9, 'h'), C(5, 'd')}, {C(10, 'c'), C(9, 'c'), C(6, 'h')}, Result::DRAW},  // two busts
      {{C(8, 's'), C(7, 'h')}, {C(10, 'c'), C(4, 'h')}, Result::WIN},                          // Free Hand beats 14
      {{C(10, 's'), C(6, 'h')}, {C(8, 'c'), C(7, 'd')}, Result::WIN},                          // 16 beats a Free Hand
      {{C(14, 's'), C(14, 'h')}, {C(14, 'c'), C(13, 'h')}, Result::WIN},                       // Ban-Ban, Ban-Luck
      {{C(14, 's'), C(12, 'h')}, {C(14, 'c'), C(13, 'h')}, Result::DRAW},                      // two Ban-Lucks
      {{C(10, 's'), C(9, 'h')}, {C(2, 's'), C(3, 'h'), C(4, 'c'), C(5, 'd'), C(3, 'c')}, Result::LOSE},
      {{C(10, 's'), C(7, 'h')}, {C(10, 'c'), C(9, 'd')}, Result::LOSE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ranker::CompareHand(Ranker::GetHandInfo(c.first), Ranker::GetHandInfo(c.second)), c.result)
        << ::testing::PrintToString(c.first) << " against " << ::testing::PrintToString(c.second);
  }
}

TEST(BanLuckHandRanker, EveryTwoAndThreeCardHandCountsAsDealt) {
  std::map<R, int> two;
  testing::ForEachHand<2>([&](std::span<const int> hand) { ++two[Ranker::Evaluate(hand).HandRank]; });
  // The counts add up to the 1,326 pairs of a deck, with no bust among them. Free Hand is 16 each
  // for ace-four, six-nine and seven-eight, and 64 for a five with a ten or a face card: 112.
  EXPECT_EQ(
      two, (std::map<R, int>{{R::BanBan, 6}, {R::BanLuck, 64}, {R::FreeHand, 112}, {R::License, 500}, {R::none, 644}}));

  int withAce = 0;
  int above21 = 0;
  int specials = 0;
  testing::ForEachHand<3>([&](std::span<const int> hand) {
    if (!Ranker::IsHaveAce(hand)) return;
    ++withAce;
    const BanLuckHandValue value = Ranker::Evaluate(hand);
    above21 += value.point > 21 ? 1 : 0;
    specials += value.HandRank > R::License ? 1 : 0;
  });
  // 22,100 three-card hands less the 17,296 without an ace. With the ace as 1 the highest total is
  // 1 + 10 + 10 = 21, so none can bust.
  EXPECT_EQ(withAce, 4'804);
  EXPECT_EQ(above21, 0);
  EXPECT_EQ(specials, 0);
}

TEST(BanLuckHandRanker, EveryFiveCardHandIsABustOrAFiveDragon) {
  int bust = 0;
  int dragon = 0;
  int dragon21 = 0;
  testing::ForEachHand<5>([&](std::span<const int> hand) {
    const BanLuckHandValue value = Ranker::Evaluate(hand);
    if (value.HandRank == R::Bust) ++bust;
    // A 21 is counted apart because it pays three stakes, a lower Five Dragon two.
    if (value.HandRank == R::FiveDragon) ++(value.point == 21 ? dragon21 : dragon);
  });
  // The three counts make up the 2,598,960 five-card hands of a deck, so no other class can slip
  // in unseen.
  EXPECT_EQ(bust, 2'458'988);
  EXPECT_EQ(dragon, 103'264);
  EXPECT_EQ(dragon21, 36'708);
}

}  // namespace
}  // namespace baize
