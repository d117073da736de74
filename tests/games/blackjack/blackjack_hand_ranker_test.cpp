/*
 * Checks the blackjack ranker against totals worked out independently. BestTotal recounts a hand
 * by trying its aces as 11, and the first test compares that with GetHandInfo over generated
 * hands. The other two tests use hand-written tables: one for total, natural, class and soft 17,
 * the other for the result of comparing two ranked hands. The tests share no state, so they can
 * run in any order.
 */
#include "games/blackjack/blackjack_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/cards/card_names.h"

namespace baize {
namespace {

using testing::C;
using Cards = std::vector<int>;
namespace Ranker = BlackjackHandRanker;

// The total a player would name: the highest not over 21 with each ace 1 or 11, else the lowest.
int BestTotal(const Cards& cards) {
  int low = 0;
  int aces = 0;
  for (const int card : cards) {
    low += Ranker::GetPointOfCard(card);
    aces += Ranker::IsAceCard(card) ? 1 : 0;
  }
  // Low counts an ace as 1, so raising one to 11 adds 10. Ace, ace, nine gives low 11: one raised
  // ace makes 21, two would make 31 and are passed over, so 21 stands. A hand already over 21
  // keeps its low total.
  int best = low;
  for (int elevens = 1; elevens <= aces; ++elevens) {
    if (low + 10 * elevens <= 21) best = low + 10 * elevens;
  }
  return best;
}

TEST(BlackjackHandRanker, EveryHandOfOneToEightCardsCountsItsBestTotalInAnyOrder) {
  // Every multiset of points, an ace for 1 and a king for 10, in dealt and in reversed order.
  int hands = 0;
  Cards cards;
  // Points never decrease along a branch, so a multiset is built once and not again in another
  // order. Choosing up to eight cards from ten points gives C(18, 8) - 1 = 43,757 hands, the count
  // checked at the end. The lambda is held in a std::function because it calls itself.
  std::function<void(int)> grow = [&](int from) {
    if (!cards.empty()) {
      ++hands;
      const int expected = BestTotal(cards);
      for (const bool reversed : {false, true}) {
        Cards order = cards;
        if (reversed) std::ranges::reverse(order);
        const BlackjackHandRank rank = Ranker::GetHandInfo(order);
        ASSERT_EQ(rank.point, expected) << hands;
        // The rank must carry the cards in the order given, so a ranker that sorts them fails
        // here.
        ASSERT_EQ(rank.Cards, order);
        ASSERT_EQ(rank.IsBust(), expected > 21);
        ASSERT_EQ(rank.isBlackjack, order.size() == 2 && expected == 21);
      }
    }
    // This comes after the checks, so hands of eight are still tested before the recursion turns
    // back.
    if (cards.size() == 8) return;
    for (int point = from; point <= 10; ++point) {
      cards.push_back(point == 10 ? C(13, 'h') : C(point == 1 ? 14 : point, 's'));
      grow(point);
      cards.pop_back();
    }
  };
  grow(1);
  EXPECT_EQ(hands, 43757);
}

TEST(BlackjackHandRanker, NamedHands) {
  struct Case {
    const char* name;
    Cards cards;
    int point;
    bool blackjack;
    BJHandRank rank;
    bool soft17;
  };
  // The class depends on more than the total: from 16 to 21 a hand is License, below that none,
  // yet two aces at 12 are License too. Soft 17 needs an ace still counted as 11, so ace-six-ten,
  // also 17, is not soft.
  const Case cases[] = {
      {"nothing", {}, 0, false, BJHandRank::none, false},
      {"one ace", {C(14, 's')}, 11, false, BJHandRank::none, false},
      {"one king", {C(13, 's')}, 10, false, BJHandRank::none, false},
      {"ace king", {C(14, 's'), C(13, 'd')}, 21, true, BJHandRank::License, false},
      {"ten ace", {C(10, 'c'), C(14, 'h')}, 21, true, BJHandRank::License, false},
      {"king queen", {C(13, 's'), C(12, 's')}, 20, false, BJHandRank::License, false},
      {"ace five", {C(14, 's'), C(5, 's')}, 16, false, BJHandRank::License, false},
      {"ace four", {C(14, 's'), C(4, 's')}, 15, false, BJHandRank::none, false},
      {"two aces stand classed", {C(14, 's'), C(14, 'd')}, 12, false, BJHandRank::License, false},
      {"ace ace nine", {C(14, 's'), C(14, 'd'), C(9, 'c')}, 21, false, BJHandRank::License, false},
      {"ace nine five", {C(14, 's'), C(9, 'd'), C(5, 'c')}, 15, false, BJHandRank::none, false},
      {"ace six", {C(14, 's'), C(6, 'd')}, 17, false, BJHandRank::License, true},
      {"ace ace five", {C(14, 's'), C(14, 'd'), C(5, 'c')}, 17, false, BJHandRank::License, true},
      {"ace six ten", {C(14, 's'), C(6, 'd'), C(10, 'c')}, 17, false, BJHandRank::License, false},
      {"ten nine five", {C(10, 's'), C(9, 'd'), C(5, 'c')}, 24, false, BJHandRank::Burst, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BlackjackHandRank rank = Ranker::GetHandInfo(c.cards);
    EXPECT_EQ(rank.point, c.point);
    EXPECT_EQ(rank.isBlackjack, c.blackjack);
    EXPECT_EQ(rank.HandRank, c.rank);
    EXPECT_EQ(Ranker::IsSoft17(c.cards), c.soft17);
  }
  // A split hand's ace and king are a plain 21.
  const BlackjackHandRank split = Ranker::CalculateRank(Cards{C(14, 's'), C(13, 'd')}, true);
  EXPECT_FALSE(split.isBlackjack);
  EXPECT_EQ(split.point, 21);
}

TEST(BlackjackHandRanker, CompareHandFromTheFirstHandsSide) {
  struct Case {
    const char* name;
    Cards first;
    Cards second;
    BlackjackResult result;
  };
  const Cards blackjack = {C(14, 's'), C(13, 's')};
  // The point total alone does not decide: a three-card 21 loses to a blackjack of the same 21,
  // and two busted hands draw whatever their totals.
  const Case cases[] = {
      {"two blackjacks", blackjack, {C(14, 'd'), C(12, 'd')}, BlackjackResult::DRAW},
      {"a three-card 21 against a blackjack", {C(7, 's'), C(7, 'd'), C(7, 'c')}, blackjack, BlackjackResult::LOSE},
      {"a blackjack against a three-card 21", blackjack, {C(7, 's'), C(7, 'd'), C(7, 'c')}, BlackjackResult::WIN},
      {"20 against 22", {C(10, 's'), C(13, 'd')}, {C(10, 'c'), C(6, 'd'), C(6, 'c')}, BlackjackResult::WIN},
      {"18 against 18", {C(10, 's'), C(8, 'd')}, {C(9, 'c'), C(9, 'd')}, BlackjackResult::DRAW},
      {"17 against 18", {C(10, 's'), C(7, 'd')}, {C(9, 'c'), C(9, 'd')}, BlackjackResult::LOSE},
      {"22 against 18", {C(10, 's'), C(6, 'd'), C(6, 's')}, {C(9, 'c'), C(9, 'd')}, BlackjackResult::LOSE},
      // Settlement never asks this: a busted hand loses before it is compared.
      {"24 against 23", {C(8, 's'), C(6, 'd'), C(10, 's')}, {C(6, 'c'), C(7, 'd'), C(13, 'c')}, BlackjackResult::DRAW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ranker::CompareHand(Ranker::GetHandInfo(c.first), Ranker::GetHandInfo(c.second)), c.result);
  }
}

}  // namespace
}  // namespace baize
