// The four-card scale: its values and the best four of five by hand, the strength ordered as the
// comparer orders the hands, and every deal of five cards counted on the scale and against the
// games' lines (Queen Up, the 3x raise, the dealer's king high).
#include "cards/crazy_four_hand_ranker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using R = CardHandCompareResult;
using testing::Cards;

std::array<int, 4> Four(std::string_view text) {
  const std::vector<int> ids = Cards(text);
  std::array<int, 4> four = {};
  std::copy_n(ids.begin(), 4, four.begin());
  return four;
}

int ValueOf(std::string_view text) { return cards::FourCardValueOf(Four(text)); }

CardHand Scored(std::string_view text) {
  CardHand hand{std::span<const int>(Cards(text))};
  return CrazyFourPokerHandRanker::CalculateHandRank4Card(hand);
}

TEST(CrazyFourHandRanker, ScoresFourCardsOnItsOwnScale) {
  struct Case {
    const char* cards;
    int value;
  };
  const Case cases[] = {
      {"As Ah Ad Ac", 714}, {"2s 2h 2d 2c", 702}, {"As Ks Qs Js", 614}, {"Ah 2h 3h 4h", 604},
      {"Ah 2c 3h 4h", 304}, {"2c 3h 4h 5d", 305}, {"Kc Qh Jh Td", 313}, {"Ac Kh Qh Jd", 314},
      {"Qs Qh Qd 7c", 512}, {"Kd 7h Kc 7s", 213}, {"As 5h Ac 5d", 214}, {"Qs Qh 9d 4c", 112},
      {"9h 2h Kh 5h", 413}, {"Kc 9d 5h 2s", 13},  {"Qc 9d 5h 2s", 12},  {"Ah Kh Qh 2c", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    EXPECT_EQ(ValueOf(c.cards), c.value);
    EXPECT_EQ(Scored(c.cards).handRank, c.value);
  }
}

// The strength orders as the comparer does, on the edges of the scale and on random pairs.
TEST(CrazyFourHandRanker, StrengthOrdersHandsAsTheComparerDoes) {
  struct Case {
    const char* first;
    const char* second;
    R result;
  };
  const Case cases[] = {
      {"2s 2h 2d 2c", "As Ks Qs Js", R::Win},  // four of a kind over any straight flush
      {"As Ks Qs Js", "Ah 2h 3h 4h", R::Win},  {"2c 3h 4h 5d", "Ah 2c 3h 4h", R::Win},  // A-2-3-4 the lowest straight
      {"Qs Qh Qd 7c", "As Ks 9s 4s", R::Win},                                           // three of a kind over a flush
      {"Qs Qh 9d 4c", "Qd Qc 9h 3c", R::Win},  {"Qs Qh 9d 4c", "Qd Qc 9h 4d", R::Draw},
      {"Kd 7h Kc 7s", "Kh 7d Ks 6s", R::Win},  // two pair: the lower pair decides
      {"Kd 7h Kc 7s", "Kh 7d Ks 7c", R::Draw}, {"Ah Kc Qh 2c", "Ad Kd Jh Tc", R::Win},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " against " + c.second);
    CardHand a = Scored(c.first);
    CardHand b = Scored(c.second);
    EXPECT_EQ(CardHandComparer::CompareCrazyFourPokerRank(a, b), c.result);
    EXPECT_EQ(cards::CompareFourCardStrengths(cards::FourCardStrengthOf(Four(c.first)),
                                              cards::FourCardStrengthOf(Four(c.second))),
              c.result);
  }
  std::mt19937 random(17);
  std::vector<int> deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
  for (int round = 0; round < 100'000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    const std::span<const int, 4> first(deck.data(), 4);
    const std::span<const int, 4> second(deck.data() + 4, 4);
    CardHand a{std::span<const int>(first)};
    CardHand b{std::span<const int>(second)};
    CrazyFourPokerHandRanker::CalculateHandRank4Card(a);
    CrazyFourPokerHandRanker::CalculateHandRank4Card(b);
    ASSERT_EQ(CardHandComparer::CompareCrazyFourPokerRank(a, b),
              cards::CompareFourCardStrengths(cards::FourCardStrengthOf(first), cards::FourCardStrengthOf(second)));
  }
}

TEST(CrazyFourHandRanker, PlaysTheBestFourOfFiveAndKeepsTheEarlierOfEqualOnes) {
  struct Case {
    const char* name;
    const char* five;
    const char* four;  // in the order of the five
    int value;
  };
  const Case cases[] = {
      {"the fourth card breaks equal trips", "9s 9h 9d 4c 2c", "9s 9h 9d 4c", 509},
      {"A-2-3-4-5 plays 2-3-4-5", "Ah 2c 3h 4d 5s", "2c 3h 4d 5s", 305},
      {"all suited, A-2-3-4-5 plays the higher straight flush", "Ah 2h 3h 4h 5h", "2h 3h 4h 5h", 605},
      {"A-2-3-4 suited over 2-3-4-5", "Ah 2h 3h 4h 5s", "Ah 2h 3h 4h", 604},
      {"a flush over the straight", "Ah 2h 3d 5h 4h", "Ah 2h 5h 4h", 414},
      {"equal trips: the earlier candidate", "9s 9h 5d 5c 5s", "9h 5d 5c 5s", 505},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> five = Cards(c.five);
    const CardHand best = CrazyFourPokerHandRanker::CalculateHand5Card(five);
    EXPECT_EQ(best.handRank, c.value);
    EXPECT_EQ(best.GetListCardID(), Cards(c.four));
  }
  std::vector<CardHand> hands = {Scored("Qs Qh 9d 4c"), Scored("Qd Qc 9h 4d"), Scored("Qs Qh 9d 3c")};
  EXPECT_EQ(&CrazyFourPokerHandRanker::GetHigherHandFromListHand(hands), &hands[0]) << "a draw keeps the first";
  hands.push_back(Scored("2c 3h 4h 5d"));
  EXPECT_EQ(&CrazyFourPokerHandRanker::GetHigherHandFromListHand(hands), &hands[3]);
}

// The rule as once written, A-2-3-4 scoring 314 (614 suited) between K-Q-J-10 and A-K-Q-J: the
// same strength but for those hands.
int WrittenStrength(std::span<const int, 4> ids) {
  const int strength = cards::FourCardStrengthOf(ids);
  const int value = cards::FourCardStrengthValue(strength);
  if (value != 304 && value != 604) return strength;
  return (value + 10) << cards::kFourCardValueShift | (4 << 8 | 3 << 4 | 2);
}

// Every deal of five cards, played as its best four. Release builds only: some seconds.
TEST(CrazyFourHandRanker, EveryDealOfFiveCountsAsTheScaleSays) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "2,598,960 deals: the optimised build walks them";
#endif
  std::array<long, 8> categories = {};
  long deals = 0, fourAces = 0, otherPick = 0, raise3x = 0, qualified = 0, queenUpNet = 0;
  constexpr int kQueenUp[] = {0, 0, 2, 3, 4, 7, 40, 50};  // by category, queens up for a pair
  testing::ForEachHand<5>([&](std::span<const int> ids) {
    const std::span<const int, 5> five = ids.first<5>();
    const cards::BestFour best = cards::BestFourOfFive(five);
    const int value = cards::FourCardStrengthValue(best.strength);
    ++deals;
    ++categories[static_cast<size_t>(value / 100)];
    fourAces += value == 714;
    raise3x += value > 113;
    qualified += value > 12;
    const int pay = value / 100 == 1 ? (value >= 112 ? 1 : 0) : kQueenUp[value / 100];
    queenUpNet += pay > 0 ? pay : -1;
    // The written rule's pick, by the same order of candidates.
    std::array<int, 4> written = {};
    int writtenStrength = -1;
    for (const int out : {4, 0, 3, 2, 1}) {
      std::array<int, 4> candidate = {};
      size_t at = 0;
      for (int i = 0; i < 5; ++i) {
        if (i != out) candidate[at++] = five[static_cast<size_t>(i)];
      }
      const int strength = WrittenStrength(candidate);
      if (strength > writtenStrength) {
        writtenStrength = strength;
        written = candidate;
      }
    }
    otherPick += written != best.ids;
  });
  EXPECT_EQ(deals, 2'598'960);
  EXPECT_EQ(categories, (std::array<long, 8>{1'150'080, 1'047'552, 123'552, 101'808, 114'616, 58'656, 2'072, 624}));
  EXPECT_EQ(fourAces, 48);
  EXPECT_EQ(otherPick, 964) << "A-2-3-4-5 in all but four of a suit, and A-2-3-4-5 suited";
  EXPECT_EQ(queenUpNet, -176'136) << "units, one staked on each deal";
  EXPECT_EQ(raise3x, 482'424) << "a pair of aces or better";
  EXPECT_EQ(qualified, 2'202'480) << "king high or better";

  std::set<int> classes;
  int lowestStraight = 1 << 30;
  int wheel = 0;
  long hands = 0;
  testing::ForEachHand<4>([&](std::span<const int> ids) {
    const int strength = cards::FourCardStrengthOf(ids.first<4>());
    ++hands;
    classes.insert(strength);
    if (cards::FourCardStrengthValue(strength) / 100 == 3) lowestStraight = std::min(lowestStraight, strength);
    if (cards::FourCardStrengthValue(strength) == 304) wheel = strength;
  });
  EXPECT_EQ(hands, 270'725);
  EXPECT_EQ(classes.size(), 2'535U);
  EXPECT_EQ(lowestStraight, wheel) << "A-2-3-4 is the lowest straight";
}

}  // namespace
}  // namespace baize
