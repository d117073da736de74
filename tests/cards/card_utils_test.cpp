/*
 * Pins down the card helpers: how an id maps to rank, suit and name, how decks are built and drawn
 * from, and how pairs, runs, gaps and stronger hands are found in a list of ids. An id is four
 * times the zero-based rank plus the suit, with the ace at rank zero, and the expected values
 * follow from that. Several helpers remove the cards they return from the list passed in, so the
 * checks on one deck depend on the order of the calls before them. The forced deals are scored by
 * the hand ranker, which ties the two together.
 */
#include "cards/card_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/card_search.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

using testing::C;

// Id 51 is 12 * 4 + 3, so it is a king of hearts. Ids past 51 have no such card: 52 is the joker
// and 999 the placeholder, and each helper has its own answer for them.
TEST(Card, IdsNamesAndTheSpecialCards) {
  EXPECT_EQ(Card::GetName(0), "0_Ace_Spades");
  EXPECT_EQ(Card::GetName(51), "51_K_Hearts");
  EXPECT_EQ(Card::GetName(999), "999_none_NULL");
  const Card joker(52);
  EXPECT_EQ(joker.Rank(), 13);
  EXPECT_EQ(joker.RankNumber(), 0);
  EXPECT_EQ(joker.Suit(), CardSuit::Spades);
  EXPECT_EQ(joker.GetRankName(), "none");
  EXPECT_EQ(CardUtils::GetCardRankName(52), "Joker");
  const Card placeholder(999);
  EXPECT_EQ(placeholder.Suit(), CardSuit::Null);
  EXPECT_EQ(placeholder.Rank(), Card(999).Rank()) << "a placeholder draws no random rank";
  EXPECT_GE(placeholder.Rank(), 19);
  // The static helper works on the bare id, and 999 % 4 is 3, the hearts suit, while a Card made
  // from 999 reports Null. The two are not interchangeable for placeholders.
  EXPECT_EQ(CardUtils::GetCardSuit(999), CardSuit::Hearts);

  // The flag chooses whether an ace counts as 14 or 1. It leaves the king at 13, and the joker
  // gives 0 even with the flag set.
  EXPECT_EQ(CardUtils::GetCardRankNumber(0, true), 14);
  EXPECT_EQ(CardUtils::GetCardRankNumber(0, false), 1);
  EXPECT_EQ(CardUtils::GetCardRankNumber(51, true), 13);
  EXPECT_EQ(CardUtils::GetCardRankNumber(52, true), 0);
  EXPECT_EQ(CardUtils::GetCardRankName(0), "A");
  EXPECT_EQ(Card(0).GetRankName(), "Ace");
  EXPECT_EQ(CardUtils::GetCardNameFromRank(1), "");
  EXPECT_EQ(CardUtils::GetCardNameFromRank(14), "Ace");
  // 39 is 9 * 4 + 3: zero-based rank 9 is the ten, and suit 3 is hearts.
  EXPECT_EQ(CardUtils::GetCardRankNameAndSuit(39), "10_Heart");
  EXPECT_EQ(CardUtils::GetSuitAndRankString(51), "KHeart");
  EXPECT_EQ(CardUtils::GetCardIdFromName(CardName(14, CardSuit::Diamonds)), 2);
  EXPECT_EQ(CardUtils::GetCardIdFromName(CardName(10, CardSuit::Clubs)), 37);
  // Rank 52 names the joker and gives id 52 although a suit is passed with it; the king of spades
  // is 12 * 4 = 48.
  const CardName names[] = {CardName(52, CardSuit::Hearts), CardName(13, CardSuit::Spades)};
  EXPECT_EQ(CardUtils::GetListCardIdFromName(names), (Cards{52, 48}));
  // The last two digits of a hand value hold a rank and are cleared: 914 becomes 900, and a plain
  // 14 becomes 0.
  for (const auto& [value, bare] : std::vector<std::pair<int, int>>{{1900, 1900}, {914, 900}, {505, 500}, {14, 0}}) {
    EXPECT_EQ(CardUtils::GetBareRank(value), bare);
  }
  // Here the ace counts 1 and the queen 10, unlike the rank numbers above.
  EXPECT_EQ(CardUtils::GetCardRankValue(C(14, 's')), 1);
  EXPECT_EQ(CardUtils::GetCardRankValue(C(12, 'h')), 10);
}

TEST(CardUtils, DecksAndDraws) {
  const Cards shoe = CardUtils::GenerateRandomDeck(6);
  ASSERT_EQ(shoe.size(), 312U);
  for (int id = 0; id < 52; ++id) EXPECT_EQ(CardUtils::CountCardID(shoe, id), 6);
  // The first 52 ids come in rising order, so it is the draw and not the deck that brings the
  // chance.
  EXPECT_TRUE(std::is_sorted(shoe.begin(), shoe.begin() + 52));
  EXPECT_TRUE(CardUtils::GenerateRandomDeck(0).empty());
  const Cards developer = CardUtils::GenerateListCard(1);
  EXPECT_EQ(developer.size(), 51U);
  EXPECT_EQ(developer.back(), 50);

  // The stacked values act as positions in the deck. 51 takes id 51 and 0 takes id 0, which leaves
  // 1 to 50, so position 10 then holds id 11. A braced list is evaluated left to right, so the
  // three draws happen in that order.
  testing::StackedRandom random({51, 0, 10});
  Cards deck = CardUtils::GenerateRandomDeck(1);
  EXPECT_EQ((Cards{CardUtils::GetCardFromList(deck, random), CardUtils::GetCardFromList(deck, random),
                   CardUtils::GetCardFromList(deck, random)}),
            (Cards{51, 0, 11}));
  EXPECT_EQ(deck.size(), 49U);

  // Erasing the last entry takes out id 12, the only four. The fallback is (4 - 1) * 4 = 12, the
  // spade of the rank asked for, and the list is left as it was; the six, id 20, is found and
  // removed.
  Cards noFours = {0, 1, 20, 12};
  noFours.erase(noFours.begin() + 3);
  EXPECT_EQ(CardUtils::GetFirstCardWithRank(noFours, 4), 12) << "the fallback id";
  EXPECT_EQ(CardUtils::GetCardRankFromList(noFours, 6), 20);
  EXPECT_EQ(noFours, (Cards{0, 1}));
}

TEST(CardUtils, TheTestDealGivesTheClassAskedForAndTakesItsCardsFromTheDeck) {
  testing::TestWorld world;
  // A straight takes the first card of each rank, so from an ordered deck it is always a spade
  // straight flush: the developer deal keeps that.
  const std::pair<PokerHandType, PokerHandType> asked[] = {{PokerHandType::RoyalFlush, PokerHandType::RoyalFlush},
                                                           {PokerHandType::FullHouse, PokerHandType::FullHouse},
                                                           {PokerHandType::Flush, PokerHandType::Flush},
                                                           {PokerHandType::TwoPair, PokerHandType::TwoPair},
                                                           {PokerHandType::Straight, PokerHandType::StraightFlush}};
  // The second type of each pair is what the ranker must find in the seven cards, which differs
  // from the request only for the straight.
  for (const auto& [type, dealt] : asked) {
    SCOPED_TRACE(static_cast<int>(type));
    Cards deck = CardUtils::GenerateRandomDeck(1);
    const Cards hand = CardUtils::GetRandomHand(deck, type, 7, world->GetRandom());
    ASSERT_EQ(hand.size(), 7U);
    EXPECT_EQ(CardHandRanker::FindHandTypeFromHand(CardHandRanker::CalculateHandRankFromListCardID(hand)), dealt);
    EXPECT_EQ(deck.size(), 45U);
    for (const int id : hand) EXPECT_EQ(CardUtils::CountCardID(deck, id), 0);
  }
  // The forced flush is seeded from the ace to the queen of one suit, never a king.
  for (int round = 0; round < 200; ++round) {
    // A fresh deck each round, because the deal takes its cards out of the one it is given.
    Cards deck = CardUtils::GenerateRandomDeck(1);
    const Cards hand = CardUtils::GetRandomHand(deck, PokerHandType::Flush, 5, world->GetRandom());
    ASSERT_EQ(CardUtils::CountRank(hand, CardRankNumber::King), 0) << ::testing::PrintToString(hand);
  }
}

TEST(CardUtils, PairsRunsAndGaps) {
  // Three aces count as three of a kind and not as a pair, so only the fives are listed and asking
  // for a pair of aces says no.
  const Cards acesFull = {C(14, 's'), C(14, 'h'), C(14, 'd'), C(5, 's'), C(5, 'c')};
  EXPECT_EQ(CardUtils::FindListPair(acesFull, true), (CardUtils::Runs{{C(5, 's'), C(5, 'c')}}));
  EXPECT_TRUE(CardUtils::HasPair(acesFull));
  EXPECT_FALSE(CardUtils::HasPairOf(acesFull, 14));
  EXPECT_EQ(CardUtils::CountThreeOfKind(acesFull), 1);

  struct Gap {
    Cards cards;
    int gap;
    bool straight;
  };
  // The gap is the number of ranks needed to fill the holes, with the ace taken high or low,
  // whichever leaves fewer. For 6-A-5 a low ace lacks 2, 3 and 4, giving 3, while a high one would
  // lack seven. K-A-2 does not wrap round and lacks ten. The 5-5-6 row shows that a gap of 0 alone
  // does not make a straight: the ranks must also differ.
  for (const Gap& g :
       {Gap{{C(12, 's'), C(13, 'h'), C(14, 'd')}, 0, true}, Gap{{C(3, 's'), C(14, 'h'), C(2, 'd')}, 0, true},
        Gap{{C(11, 's'), C(12, 'h'), C(14, 'd')}, 1, false}, Gap{{C(14, 's'), C(2, 'h'), C(4, 'd')}, 1, false},
        Gap{{C(6, 's'), C(14, 'h'), C(5, 'd')}, 3, false}, Gap{{C(5, 's'), C(5, 'h'), C(6, 'd')}, 0, false},
        Gap{{C(13, 's'), C(14, 'h'), C(2, 'd')}, 10, false}}) {
    Cards cards = g.cards;
    EXPECT_EQ(CardUtils::FindStraightGap(cards, false), g.gap) << ::testing::PrintToString(g.cards);
    EXPECT_EQ(CardUtils::CheckIsStraight(g.cards), g.straight) << ::testing::PrintToString(g.cards);
  }
  // The answer is the card just below the first hole: the 2 before the absent 3, and the 5 before
  // the absent 6.
  EXPECT_EQ(CardUtils::FindGapItem(Cards{C(14, 's'), C(2, 'h'), C(4, 'd'), C(5, 'c')}), C(2, 'h'));
  EXPECT_EQ(CardUtils::FindGapItem(Cards{C(5, 's'), C(7, 'h'), C(9, 'd')}), C(5, 's'));
  EXPECT_EQ(CardUtils::FindGapItem(Cards{C(13, 's'), C(14, 'h')}), 5);

  // The second six is skipped so that the run can go on, the absent 8 ends it, and two cards in a
  // row already count as a run.
  const Cards runs = {C(5, 's'), C(6, 'h'), C(6, 'd'), C(7, 'c'), C(9, 's'), C(10, 'h')};
  EXPECT_EQ(CardUtils::FindListStraight(runs, true, false),
            (CardUtils::Runs{{C(5, 's'), C(6, 'h'), C(7, 'c')}, {C(9, 's'), C(10, 'h')}}));
  // Five cards: one ace with 2 to 5. The spare ace and the king are left out.
  const Cards wheel = {C(14, 's'), C(14, 'h'), C(2, 'd'), C(3, 'c'), C(4, 's'), C(5, 'h'), C(13, 'd')};
  EXPECT_EQ(CardUtils::FindListHighestStraight(wheel, false).size(), 5U);
  // Both runs are five long, so length cannot settle it.
  const Cards twoRuns = {C(14, 's'), C(2, 'h'), C(3, 'd'),  C(4, 'c'),  C(5, 's'),
                         C(8, 'h'),  C(9, 'd'), C(10, 'c'), C(11, 's'), C(12, 'h')};
  const Cards best = CardUtils::FindListHighestStraight(twoRuns, false);
  EXPECT_TRUE(CardUtils::HasAce(best)) << "A-2-3-4-5 counts its ace as 14 against 8-Q";

  // Each suit has four cards, and the ace against the king decides, although the club nine beats
  // the next heart.
  const Cards flushes = {C(13, 'c'), C(9, 'c'), C(4, 'c'), C(2, 'c'), C(14, 'h'), C(3, 'h'), C(5, 'h'), C(6, 'h')};
  EXPECT_EQ(CardUtils::FindListHighestFlush(flushes), (Cards{C(14, 'h'), C(3, 'h'), C(5, 'h'), C(6, 'h')}));
  EXPECT_EQ(CardUtils::FindFirstNCardHighestByRank(Cards{1, 2, 3}, 5), (Cards{1, 2, 3}));
  const Cards pairHand = {C(9, 's'), C(2, 'h'), C(9, 'd'), C(13, 'c'), C(5, 's')};
  // Sorted before comparing, so the test fixes which three cards are chosen and not their order.
  Cards three = CardUtils::FindFirstNCardHighest(pairHand, 3);
  std::sort(three.begin(), three.end());
  EXPECT_EQ(three, (Cards{C(9, 's'), C(9, 'd'), C(13, 'c')}));
  EXPECT_FALSE(CardUtils::HasFaceCard(Cards{C(10, 's'), C(14, 'h')}));
  EXPECT_TRUE(CardUtils::HasFaceCard(Cards{C(10, 's'), C(11, 'h')}));
  // An empty list gives a number above every real rank.
  EXPECT_EQ(CardUtils::GetLowestCardRank({}), 99);
  EXPECT_EQ(CardUtils::GetMinRank({}), 1999);
}

TEST(CardUtils, TheHigherHandSearches) {
  // Four hearts need one more, which the ace supplies. Three clubs and the left-over four make
  // only four, so clubs are not listed.
  const Cards hearts = {C(2, 'h'), C(7, 'h'), C(9, 'h'), C(12, 'h'), C(3, 'c'), C(5, 'c'), C(8, 'c')};
  const Cards left = {C(14, 'h'), C(4, 'c'), C(6, 's')};
  EXPECT_EQ(CardUtils::GetListHigherFlush(hearts, left),
            (CardUtils::HigherHandCards{{PokerHandType::FlushHeart, {C(14, 'h')}}}));
  EXPECT_FALSE(CardUtils::GetListHigherFlush(Cards{C(2, 'h'), C(7, 'h'), C(9, 'h')}, left).has_value());

  // One card added to a single pair gives three of a kind at best, so there is no value to return.
  const Cards onePair = {C(7, 's'), C(7, 'h'), C(2, 'd'), C(9, 'c'), C(12, 's')};
  EXPECT_FALSE(CardUtils::GetListHigherFullHouse(onePair, left).has_value());
  const Cards twoPairs = {C(7, 's'), C(7, 'h'), C(9, 'd'), C(9, 'c'), C(12, 's')};
  EXPECT_EQ(CardUtils::GetListHigherFullHouse(twoPairs, Cards{C(9, 's'), C(2, 'h')})->size(), 2U);
  const Cards threeSevens = {C(7, 's'), C(7, 'h'), C(7, 'd'), C(9, 'c'), C(12, 's')};
  EXPECT_EQ(CardUtils::GetListHigherFourOfKind(threeSevens, Cards{C(7, 'c'), C(9, 's')}), (Cards{C(7, 'c')}));
  // The type is passed by reference and filled in by the call; three sevens can still grow to
  // four.
  PokerHandType type = PokerHandType::None;
  EXPECT_TRUE(CardUtils::CanHaveHigherRankThanStraightReverse(threeSevens, type));
  EXPECT_EQ(type, PokerHandType::FourOfKind);
}

}  // namespace
}  // namespace baize
