#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <vector>

#include "cards/best_of_subsets.h"
#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "engine/random.h"
#include "tests/cards/card_names.h"
#include "tests/cards/plain_ranker.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

// Card ids by name: rank number (ace 14) and suit letter.
using testing::C;

using testing::ForEachHand;

TEST(CardHandRanker, AllFiveCardHandsFallIntoTheirCategoriesAndMatchThePlainEvaluator) {
  std::vector<long> counts(10);
  long mismatches = 0;
  ForEachHand<5>([&](std::span<const int> hand) {
    const int value = CardHandRanker::BestValue(hand);
    ++counts[static_cast<size_t>(value / 100)];
    if (value != testing::PlainFiveCardValue(Cards(hand.begin(), hand.end()))) ++mismatches;
  });
  EXPECT_EQ(mismatches, 0);
  // High card up to royal flush.
  EXPECT_EQ(counts, (std::vector<long>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
}

TEST(CardHandRanker, AllSevenCardHandsFallIntoTheirCategories) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "133 million hands: the optimised build counts them";
#endif
  std::vector<long> counts(10);
  ForEachHand<7>(
      [&](std::span<const int> hand) { ++counts[static_cast<size_t>(CardHandRanker::BestValue(hand) / 100)]; });
  EXPECT_EQ(counts,
            (std::vector<long>{23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 37260, 4324}));
}

// Random hands of one to seven cards, from one deck or several, the joker and placeholders
// among them: the fast value, the hand form and the plain evaluator agree.
TEST(CardHandRanker, RandomHandsOfAnySizeMatchThePlainEvaluator) {
  std::mt19937 random(7);
  for (int round = 0; round < 60000; ++round) {
    const int size = 1 + round % 7;
    Cards hand;
    for (int i = 0; i < size; ++i) {
      const int pick = static_cast<int>(random() % 60);
      hand.push_back(pick < 52 ? pick : (pick < 55 ? 52 : 999));
    }
    const int plain = testing::PlainBestValue(hand);
    ASSERT_EQ(CardHandRanker::BestValue(hand), plain) << ::testing::PrintToString(hand);
    const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(hand);
    ASSERT_EQ(best.handRank, plain);
    ASSERT_EQ(best.listCard.size(), std::min<size_t>(hand.size(), 5));
    CardHand again(best.GetListCardID());
    ASSERT_EQ(CardHandRanker::CalculateHandRank(again).handRank, plain) << "the cards kept make the value";
  }
}

TEST(CardHandRanker, TheBestOfSevenKeepsTheRightCards) {
  struct Case {
    const char* name;
    Cards cards;
    int value;
    Cards kept;  // which five, whatever their order
  };
  const Case cases[] = {
      {"two threes", {C(13, 's'), C(13, 'h'), C(13, 'd'), C(5, 's'), C(5, 'h'), C(5, 'd'), C(2, 'c')}, 613, {}},
      {"three pairs, queen kicker",
       {C(13, 's'), C(13, 'h'), C(9, 'd'), C(9, 's'), C(4, 'h'), C(4, 'd'), C(12, 'c')},
       213,
       {C(13, 's'), C(13, 'h'), C(9, 'd'), C(9, 's'), C(12, 'c')}},
      {"three pairs, four kicker",
       {C(13, 's'), C(13, 'h'), C(9, 'd'), C(9, 's'), C(4, 'h'), C(4, 'd'), C(2, 'c')},
       213,
       {C(13, 's'), C(13, 'h'), C(9, 'd'), C(9, 's'), C(4, 'h')}},
      {"four nines, ace kicker",
       {C(9, 's'), C(9, 'h'), C(9, 'd'), C(9, 'c'), C(13, 'h'), C(13, 'd'), C(14, 'c')},
       709,
       {C(9, 's'), C(9, 'h'), C(9, 'd'), C(9, 'c'), C(14, 'c')}},
      {"nine-high straight flush over the ace flush",
       {C(5, 'h'), C(6, 'h'), C(7, 'h'), C(8, 'h'), C(9, 'h'), C(10, 'c'), C(14, 'h')},
       809,
       {C(5, 'h'), C(6, 'h'), C(7, 'h'), C(8, 'h'), C(9, 'h')}},
      {"the wheel",
       {C(14, 's'), C(2, 's'), C(3, 's'), C(4, 's'), C(5, 's'), C(6, 'd'), C(13, 'd')},
       805,
       {C(14, 's'), C(2, 's'), C(3, 's'), C(4, 's'), C(5, 's')}},
      {"six high over the wheel",
       {C(14, 's'), C(2, 's'), C(3, 's'), C(4, 's'), C(5, 's'), C(6, 's'), C(13, 'd')},
       806,
       {C(2, 's'), C(3, 's'), C(4, 's'), C(5, 's'), C(6, 's')}},
      {"five aces from two decks", {0, 0, 1, 2, 3}, 10014, {0, 0, 1, 2, 3}},
      {"five kings", {48, 49, 50, 51, 48}, 713, {48, 48, 49, 50, 51}},
      {"the joker as a spade above the king",
       {C(10, 's'), C(11, 's'), C(12, 's'), C(13, 's'), 52},
       813,
       {C(10, 's'), C(11, 's'), C(12, 's'), C(13, 's'), 52}},
      {"placeholders pad and never pair", {C(13, 's'), C(13, 'h'), 999, 999, 999}, 113, {}},
      {"eight cards are not scored", {0, 4, 8, 12, 16, 20, 24, 28}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(c.cards);
    EXPECT_EQ(hand.handRank, c.value);
    if (c.kept.empty()) continue;
    Cards kept = hand.GetListCardID();
    Cards expected = c.kept;
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
  }
  // Two threes keep the fives as the pair.
  const CardHand threes = CardHandRanker::CalculateHandRankFromListCardID(cases[0].cards);
  EXPECT_EQ(
      std::count_if(threes.listCard.begin(), threes.listCard.end(), [](const Card& k) { return k.RankNumber() == 5; }),
      2);
}

// Of two equal subsets the earliest stays; a tie read card by card leaves it sorted.
TEST(CardHandRanker, OfEqualSubsetsTheEarliestStaysSortedWhenTheTieWasReadCardByCard) {
  const Cards straight = {C(9, 'c'), C(5, 'd'), C(6, 'h'), C(7, 's'), C(8, 'd'), C(5, 'c'), C(2, 's')};
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(straight);
  EXPECT_EQ(hand.handRank, 409);
  // (0,1,2,3,4) holds the five of diamonds and ties (0,2,3,4,5); the earlier stays, sorted.
  EXPECT_EQ(hand.GetListCardID(), (Cards{C(5, 'd'), C(6, 'h'), C(7, 's'), C(8, 'd'), C(9, 'c')}));

  // A pair tie is settled on copies: the earliest subset comes back in deal order.
  const Cards pair = {C(9, 'c'), C(9, 'd'), C(14, 'h'), C(13, 's'), C(12, 'd'), C(2, 'c'), C(3, 's')};
  EXPECT_EQ(CardHandRanker::CalculateHandRankFromListCardID(pair).GetListCardID(),
            (Cards{C(9, 'c'), C(9, 'd'), C(14, 'h'), C(13, 's'), C(12, 'd')}));
}

// The best of six or seven cards is the hand the comparer picks from the subsets' own scored
// hands, offered in order: the same five, in the same order (sorted by every tie read card by
// card), with the same value. Half the hands come from six ranks, where such ties abound.
TEST(CardHandRanker, TheBestOfSixOrSevenIsTheComparersPickOfItsSubsetsHands) {
  std::mt19937 random(19);
  Cards deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
  for (int round = 0; round < 40000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    Cards cards;
    if (round % 2 == 0) {
      cards.assign(deck.begin(), deck.begin() + 6 + round / 2 % 2);
    } else {
      const auto fewRanks = [&](int id) { return RankNumberOfId(id) <= 5 || RankNumberOfId(id) == 14; };
      for (size_t i = 0; i < deck.size() && cards.size() < static_cast<size_t>(6 + round / 2 % 2); ++i) {
        if (fewRanks(deck[i])) cards.push_back(deck[i]);
      }
    }
    std::vector<CardHand> subsets;
    cards::ForEachSubset<5>(static_cast<int>(cards.size()), [&](std::span<const int, 5> at) {
      CardHand hand;
      for (const int p : at) hand.listCard.emplace_back(cards[static_cast<size_t>(p)]);
      subsets.push_back(CardHandRanker::CalculateHandRank(hand));
    });
    const CardHand expected = CardHandRanker::FindHighestHandRankInListHandRank(subsets);
    const CardHand best = CardHandRanker::CalculateHandRankFromListCardID(cards);
    ASSERT_EQ(best.GetListCardID(), expected.GetListCardID()) << ::testing::PrintToString(cards);
    ASSERT_EQ(best.handRank, expected.handRank);
  }
}

TEST(CardHandRanker, HandClassesAndTheCardsToLight) {
  struct ClassCase {
    int value;
    PokerHandType type;
  };
  for (const ClassCase c : {ClassCase{99, PokerHandType::Highcard},
                            {100, PokerHandType::OnePair},
                            {899, PokerHandType::StraightFlush},
                            {900, PokerHandType::RoyalFlush},
                            {1899, PokerHandType::RoyalFlush},
                            {1900, PokerHandType::SuperRoyal},
                            {10014, PokerHandType::FiveAce}}) {
    CardHand hand;
    hand.handRank = c.value;
    EXPECT_EQ(CardHandRanker::FindHandTypeFromHand(hand), c.type) << c.value;
  }
  for (const auto& [value, simplified] : std::map<int, int>{{813, 800}, {1900, 1900}, {10014, 0}, {14, 0}}) {
    CardHand hand;
    hand.handRank = value;
    EXPECT_EQ(CardHandRank::SimplifiedHandRank(hand), simplified) << value;
  }

  struct LightCase {
    Cards cards;
    Cards lit;  // ids, in the order given back
  };
  const LightCase lights[] = {
      {{C(14, 'h'), C(9, 'h'), C(5, 'h'), C(3, 'h'), C(2, 'h')},
       {C(14, 'h'), C(9, 'h'), C(5, 'h'), C(3, 'h'), C(2, 'h')}},
      {{C(9, 'c'), C(14, 'd'), C(5, 'h'), C(3, 'h'), C(2, 's')}, {C(14, 'd')}},
      {{C(9, 'c'), C(5, 'd'), C(9, 'h'), C(3, 'h'), C(5, 's')}, {C(5, 'd'), C(5, 's'), C(9, 'c'), C(9, 'h')}},
      {{C(7, 'c'), C(14, 'd'), C(7, 'h'), C(3, 'h'), C(2, 's')}, {C(7, 'c'), C(7, 'h')}},
      {{C(7, 'c'), C(7, 'd'), C(7, 'h'), C(7, 's'), C(2, 's')}, {C(7, 'c'), C(7, 'd'), C(7, 'h'), C(7, 's')}},
  };
  for (const LightCase& c : lights) {
    CardHand hand(c.cards);
    CardHandRanker::CalculateHandRank(hand);
    std::vector<int> lit;
    for (const Card& card : CardHandRanker::GetHighestCards(hand.listCard, hand)) lit.push_back(card.ID());
    std::sort(lit.begin(), lit.end());
    Cards expected = c.lit;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(lit, expected) << ::testing::PrintToString(c.cards);
    Cards ids = CardHandRanker::GetHighestCards(std::span<const int>(c.cards), hand);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, expected);
  }
}

// Counts a draw from the random source; evaluation must not make one.
struct CountingRandom final : engine::Random {
  CountingRandom() : Random(1) {}
  int Range(int min, int max) override {
    ++draws;
    return Random::Range(min, max);
  }
  int draws = 0;
};

TEST(CardHandRanker, ShortHandsDrawNoRandomNumber) {
  testing::TestWorld world;
  auto counting = std::make_unique<CountingRandom>();
  CountingRandom& random = *counting;
  world->SetRandom(std::move(counting));
  CardHand a(Cards{C(13, 's'), C(13, 'h'), C(7, 'd'), C(7, 'c'), C(2, 'h')});
  CardHand b(Cards{C(13, 'd'), C(13, 'c'), C(7, 's'), C(7, 'h'), C(14, 'h')});
  CardHandRanker::CalculateHandRank(a);
  CardHandRanker::CalculateHandRank(b);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(CardHandComparer::ComparePokerRank(a, b), CardHandCompareResult::Lose);
    CardHand two(Cards{C(9, 's'), C(9, 'h')});
    EXPECT_EQ(CardHandRanker::CalculateHandRank(two).handRank, 109);
  }
  EXPECT_EQ(random.draws, 0);
}

TEST(ThreeCardPokerHandRanker, AllThreeCardHandsAndTheWorkedValues) {
  std::map<int, long> counts;
  ForEachHand<3>([&](std::span<const int> ids) {
    CardHand hand(ids);
    ++counts[ThreeCardPokerHandRanker::CalculateHandRank(hand).handRank / 100 * 100];
  });
  EXPECT_EQ(counts,
            (std::map<int, long>{{0, 16440}, {100, 3744}, {400, 1096}, {500, 720}, {700, 52}, {800, 44}, {900, 4}}));
  struct Case {
    Cards cards;
    int value;
  };
  const Case cases[] = {
      {{C(14, 'h'), C(13, 'h'), C(12, 'h')}, 914}, {{C(13, 's'), C(12, 's'), C(11, 's')}, 813},
      {{C(2, 'c'), C(3, 'c'), C(4, 'c')}, 804},    {{C(14, 'd'), C(2, 'd'), C(3, 'd')}, 803},
      {{C(14, 's'), C(14, 'h'), C(14, 'd')}, 714}, {{C(12, 's'), C(14, 'h'), C(13, 'd')}, 514},
      {{C(3, 's'), C(14, 'h'), C(2, 'd')}, 503},   {{C(14, 'c'), C(9, 'c'), C(5, 'c')}, 414},
      {{C(13, 'c'), C(13, 'd'), C(2, 'c')}, 113},  {{C(14, 'c'), C(11, 'd'), C(9, 'h')}, 14},
      {{C(13, 'c'), C(14, 'd'), C(2, 'h')}, 14},  // no wrap-around
  };
  for (const Case& c : cases) {
    CardHand hand(c.cards);
    EXPECT_EQ(ThreeCardPokerHandRanker::CalculateHandRank(hand).handRank, c.value) << ::testing::PrintToString(c.cards);
    EXPECT_EQ(hand.GetListCardID(), c.cards) << "the order is kept";
  }
}

// The three-card strength against the comparer on the three-card scale: over every hand, sorted
// by strength, each hand draws with the one before it or beats it as the strengths say; random
// pairs agree both ways round; the value is the ranker's.
TEST(ThreeCardPokerHandRanker, TheStrengthOrdersEveryHandAsTheComparerDoes) {
  using R = CardHandCompareResult;
  struct Scored {
    std::array<int, 3> ids;
    int strength;
    int value;
  };
  std::vector<Scored> hands;
  ForEachHand<3>([&](std::span<const int> ids) {
    Scored h{{ids[0], ids[1], ids[2]}, cards::ThreeCardStrengthOf(std::span<const int, 3>(ids.data(), 3)), 0};
    CardHand hand(ids);
    h.value = ThreeCardPokerHandRanker::CalculateHandRank(hand).handRank;
    hands.push_back(h);
  });
  const auto comparerSays = [](const Scored& a, const Scored& b) {
    return cards::CompareScored(a.value, a.ids, b.value, b.ids);
  };
  const auto strengthsSay = [](const Scored& a, const Scored& b) {
    return a.strength == b.strength ? R::Draw : (a.strength > b.strength ? R::Win : R::Lose);
  };
  std::sort(hands.begin(), hands.end(), [](const Scored& a, const Scored& b) { return a.strength < b.strength; });
  int classes = 1;
  for (size_t i = 0; i < hands.size(); ++i) {
    ASSERT_EQ(cards::ThreeCardStrengthValue(hands[i].strength), hands[i].value);
    if (i == 0) continue;
    ASSERT_EQ(comparerSays(hands[i], hands[i - 1]), strengthsSay(hands[i], hands[i - 1]))
        << ::testing::PrintToString(hands[i].ids) << " after " << ::testing::PrintToString(hands[i - 1].ids);
    classes += hands[i].strength != hands[i - 1].strength ? 1 : 0;
  }
  EXPECT_EQ(classes, 741);
  std::mt19937 random(3);
  std::uniform_int_distribution<size_t> pick(0, hands.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    const Scored& a = hands[pick(random)];
    const Scored& b = hands[pick(random)];
    ASSERT_EQ(comparerSays(a, b), strengthsSay(a, b));
    ASSERT_EQ(comparerSays(b, a), strengthsSay(b, a));
  }
  // A placeholder is read as no card: the pair without a kicker loses to the pair with one.
  const std::array<int, 3> placeholder = {C(13, 's'), C(13, 'h'), kNullCardId};
  const std::array<int, 3> kicker = {C(13, 'd'), C(13, 'c'), C(2, 's')};
  EXPECT_EQ(cards::ThreeCardStrengthValue(cards::ThreeCardStrengthOf(placeholder)), 113);
  EXPECT_LT(cards::ThreeCardStrengthOf(placeholder), cards::ThreeCardStrengthOf(kicker));
  EXPECT_EQ(cards::CompareScored(113, placeholder, 113, kicker), R::Lose);
}

}  // namespace
}  // namespace baize
