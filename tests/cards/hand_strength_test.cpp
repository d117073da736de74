#include "cards/hand_strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <random>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "tests/cards/card_names.h"
#include "tests/cards/plain_ranker.h"

namespace baize {
namespace {

using Cards = std::vector<int>;
using R = CardHandCompareResult;
using cards::CompareStrengths;
using cards::HandState;
using cards::HandStrength;
using cards::StrengthOf;
using testing::C;

constexpr size_t kStrengths = size_t{1} << 16;

// The comparer's verdict on the best five of each list.
R ComparerSays(const Cards& first, const Cards& second) {
  CardHand a = CardHandRanker::CalculateHandRankFromListCardID(first);
  CardHand b = CardHandRanker::CalculateHandRankFromListCardID(second);
  return CardHandComparer::ComparePokerRank(a, b);
}

// Every hand of `cards` cards of one deck, walked rank pattern by rank pattern with the suits
// dealt to each pattern every way. Within a pattern the plain value depends only on the ranks of
// a suit holding five or more (none, mostly), so the plain evaluator scores each such case once.
// Strength to plain value, filled hand by hand: one strength must never meet two plain values,
// and the plain values must not fall as the strengths rise.
class EveryHand {
 public:
  explicit EveryHand(int cards) : cards_(cards) { Patterns(0, cards); }

  long hands = 0;
  long disagreements = 0;
  std::vector<long> categories = std::vector<long>(10);
  std::vector<int> plain = std::vector<int>(kStrengths, -1);
  std::vector<Cards> first = std::vector<Cards>(kStrengths);  // of each strength, the first hand met

  long Distinct() const {
    return std::count_if(plain.begin(), plain.end(), [](int p) { return p >= 0; });
  }
  long Falls() const {
    long falls = 0;
    int last = -1;
    for (const int p : plain) {
      if (p < 0) continue;
      falls += p < last;
      last = p;
    }
    return falls;
  }

 private:
  // The suits a rank's cards may take, by their count: each set of that many of the four.
  static constexpr auto kSuitsOf = [] {
    std::array<std::array<unsigned, 6>, 5> sets = {};
    std::array<size_t, 5> filled = {};
    for (unsigned suits = 1; suits < 16; ++suits) {
      const auto n = static_cast<size_t>(std::popcount(suits));
      sets[n][filled[n]++] = suits;
    }
    return sets;
  }();

  void Patterns(int rank, int left) {
    if (rank == 13) {
      if (left == 0) {
        ++pattern_;
        Suits(0, 0);
      }
      return;
    }
    for (int n = 0; n <= std::min(4, left); ++n) {
      count_[static_cast<size_t>(rank)] = n;
      Patterns(rank + 1, left - n);
    }
    count_[static_cast<size_t>(rank)] = 0;
  }
  void Deal(int rank, unsigned suits, int step) {
    for (size_t s = 0; s < 4; ++s) {
      if ((suits >> s & 1U) == 0) continue;
      suitRanks_[s] ^= static_cast<uint16_t>(1U << rank);
      suitCards_[s] += step;
    }
  }
  void Suits(int rank, int dealt) {
    while (rank < 13 && count_[static_cast<size_t>(rank)] == 0) ++rank;
    if (rank == 13) return Score();
    for (const unsigned suits : kSuitsOf[static_cast<size_t>(count_[static_cast<size_t>(rank)])]) {
      if (suits == 0) break;
      int at = dealt;
      for (int s = 0; s < 4; ++s) {
        if ((suits >> s & 1U) != 0) ids_[static_cast<size_t>(at++)] = rank * 4 + s;
      }
      Deal(rank, suits, 1);
      Suits(rank + 1, at);
      Deal(rank, suits, -1);
    }
  }
  void Score() {
    const std::span<const int> hand(ids_.data(), static_cast<size_t>(cards_));
    uint16_t flushRanks = 0;
    for (size_t s = 0; s < 4; ++s) {
      if (suitCards_[s] >= 5) flushRanks = suitRanks_[s];
    }
    auto& [scored, plainValue] = plainOfPattern_[flushRanks];
    if (scored != pattern_) {
      scored = pattern_;
      plainValue = testing::PlainBestValue(Cards(hand.begin(), hand.end()));
    }
    const HandStrength strength = StrengthOf(hand);
    int& seen = plain[strength];
    if (seen < 0) first[strength].assign(hand.begin(), hand.end());
    if (seen >= 0 && seen != plainValue) ++disagreements;
    seen = plainValue;
    ++categories[static_cast<size_t>(cards::StrengthCategory(strength) / 100)];
    ++hands;
  }

  int cards_;
  std::array<int, 13> count_ = {};
  std::array<int, 7> ids_ = {};
  std::array<uint16_t, 4> suitRanks_ = {};
  std::array<int, 4> suitCards_ = {};
  // By the ranks of the suit holding five (0 for none): the pattern last scored, and its value.
  std::vector<std::pair<long, int>> plainOfPattern_ = std::vector<std::pair<long, int>>(1 << 13, {-1, 0});
  long pattern_ = 0;
};

// Each strength met gives the ranker's value and category, and its first hand beats the first
// hand of the next lower strength met, kickers included.
void ExpectScaleTypesAndComparerOrder(const EveryHand& every) {
  long scaleMismatches = 0;
  long typeMismatches = 0;
  const Cards* lower = nullptr;
  for (size_t strength = 0; strength < kStrengths; ++strength) {
    const int plain = every.plain[strength];
    if (plain < 0) continue;
    const auto s = static_cast<HandStrength>(strength);
    CardHand scored;
    scored.handRank = plain;
    scaleMismatches += cards::StrengthScaleValue(s) != plain;
    typeMismatches += cards::StrengthHandType(s) != CardHandRanker::FindHandTypeFromHand(scored) ||
                      cards::StrengthCategory(s) != CardHandRank::Category(plain);
    const Cards& hand = every.first[strength];
    if (lower != nullptr) ASSERT_EQ(ComparerSays(hand, *lower), R::Win) << ::testing::PrintToString(hand);
    lower = &hand;
  }
  EXPECT_EQ(scaleMismatches, 0);
  EXPECT_EQ(typeMismatches, 0);
}

TEST(HandStrength, AllFiveCardHandsTake7462StrengthsInThePlainEvaluatorsOrder) {
  const auto every = std::make_unique<EveryHand>(5);
  EXPECT_EQ(every->hands, 2598960);
  EXPECT_EQ(every->disagreements, 0);
  EXPECT_EQ(every->Falls(), 0);
  EXPECT_EQ(every->Distinct(), 7462);
  EXPECT_EQ(every->categories, (std::vector<long>{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
  ExpectScaleTypesAndComparerOrder(*every);
}

TEST(HandStrength, AllSevenCardHandsTake4824StrengthsInThePlainEvaluatorsOrder) {
#ifdef BAIZE_SANITIZE
  GTEST_SKIP() << "133 million hands: the optimised build walks them";
#endif
  const auto every = std::make_unique<EveryHand>(7);
  EXPECT_EQ(every->hands, 133784560);
  EXPECT_EQ(every->disagreements, 0);
  EXPECT_EQ(every->Falls(), 0);
  EXPECT_EQ(every->Distinct(), 4824);
  EXPECT_EQ(every->categories,
            (std::vector<long>{23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 37260, 4324}));
  ExpectScaleTypesAndComparerOrder(*every);
}

TEST(HandStrength, OrdersHandsAsTheComparerDoes) {
  struct Case {
    const char* name;
    Cards first;
    Cards second;
    R result;
  };
  const Case cases[] = {
      {"the same hand in other suits",
       {C(14, 'h'), C(9, 'h'), C(5, 'c'), C(9, 'd'), C(4, 'h')},
       {C(9, 's'), C(14, 'c'), C(5, 'd'), C(4, 'd'), C(9, 'c')},
       R::Draw},
      {"pair kickers",
       {C(13, 's'), C(13, 'h'), C(14, 'd'), C(12, 'c'), C(3, 's')},
       {C(13, 'd'), C(13, 'c'), C(14, 's'), C(11, 'h'), C(9, 'd')},
       R::Win},
      {"two pair, the kicker",
       {C(13, 's'), C(13, 'h'), C(7, 'd'), C(7, 'c'), C(2, 's')},
       {C(13, 'd'), C(13, 'c'), C(7, 's'), C(7, 'h'), C(14, 'd')},
       R::Lose},
      {"two pair, the lower pair before the kicker",
       {C(13, 's'), C(13, 'h'), C(8, 'd'), C(8, 'c'), C(2, 's')},
       {C(13, 'd'), C(13, 'c'), C(7, 's'), C(7, 'h'), C(14, 'd')},
       R::Win},
      {"the wheel under six high",
       {C(14, 'h'), C(2, 'c'), C(3, 'h'), C(4, 'h'), C(5, 'h')},
       {C(6, 's'), C(2, 's'), C(3, 'd'), C(4, 's'), C(5, 's')},
       R::Lose},
      {"two wheels",
       {C(14, 'h'), C(2, 'c'), C(3, 'h'), C(4, 'h'), C(5, 'h')},
       {C(14, 's'), C(2, 's'), C(3, 'd'), C(4, 's'), C(5, 'd')},
       R::Draw},
      {"the royal flush over the king-high straight flush",
       {C(14, 'h'), C(13, 'h'), C(12, 'h'), C(11, 'h'), C(10, 'h')},
       {C(13, 's'), C(12, 's'), C(11, 's'), C(10, 's'), C(9, 's')},
       R::Win},
      {"full houses on a shared three",
       {C(13, 's'), C(13, 'h'), C(13, 'd'), C(2, 'c'), C(2, 's'), C(2, 'h'), C(9, 'c')},
       {C(13, 's'), C(13, 'h'), C(13, 'd'), C(2, 'c'), C(2, 's'), C(3, 'c'), C(3, 's')},
       R::Lose},
      {"four of a kind on the board, the kicker in the hole",
       {C(9, 's'), C(9, 'h'), C(9, 'd'), C(9, 'c'), C(2, 's'), C(12, 'h'), C(3, 'c')},
       {C(9, 's'), C(9, 'h'), C(9, 'd'), C(9, 'c'), C(2, 's'), C(11, 'h'), C(10, 'c')},
       R::Win},
      {"the board plays",
       {C(14, 's'), C(13, 'h'), C(12, 'd'), C(11, 'c'), C(9, 's'), C(2, 'h'), C(3, 'c')},
       {C(14, 's'), C(13, 'h'), C(12, 'd'), C(11, 'c'), C(9, 's'), C(4, 'h'), C(5, 'd')},
       R::Draw},
      {"six cards: the best five of a flush",
       {C(14, 'h'), C(11, 'h'), C(9, 'h'), C(5, 'h'), C(3, 'h'), C(2, 'h')},
       {C(14, 'd'), C(11, 'd'), C(9, 'd'), C(5, 'd'), C(2, 'd'), C(13, 'c')},
       R::Win},
      {"K-Q over K-J-9-5-3",
       {C(13, 's'), C(12, 'd')},
       {C(13, 'h'), C(11, 'c'), C(9, 'd'), C(5, 's'), C(3, 'h')},
       R::Win},
      {"K-Q under K-Q-9-5-3",
       {C(13, 's'), C(12, 'd')},
       {C(13, 'h'), C(12, 'c'), C(9, 'd'), C(5, 's'), C(3, 'h')},
       R::Lose},
      {"two-card hands: a pair over ace-king", {C(2, 's'), C(2, 'd')}, {C(14, 'h'), C(13, 'h')}, R::Win},
      {"nines under nines with kickers",
       {C(9, 's'), C(9, 'd')},
       {C(9, 'h'), C(9, 'c'), C(4, 'd'), C(3, 's'), C(2, 'h')},
       R::Lose},
      {"five aces over the royal flush",
       {C(14, 's'), C(14, 's'), C(14, 'c'), C(14, 'd'), C(14, 'h')},
       {C(14, 'h'), C(13, 'h'), C(12, 'h'), C(11, 'h'), C(10, 'h')},
       R::Win},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ComparerSays(c.first, c.second), c.result) << "the case itself";
    EXPECT_EQ(CompareStrengths(StrengthOf(c.first), StrengthOf(c.second)), c.result);
    EXPECT_EQ(CompareStrengths(StrengthOf(c.second), StrengthOf(c.first)),
              c.result == R::Draw ? R::Draw : (c.result == R::Win ? R::Lose : R::Win));
  }
}

// Hands of one to seven cards of one deck, each of its own size, and hold'em hands on a shared
// board: the strengths order them as the comparer orders their best five, give the ranker's
// value, and a board's state with the hole cards added gives the strength of all seven.
TEST(HandStrength, OrdersRandomHandsOfAnySizeAndOnASharedBoardAsTheComparerDoes) {
  std::mt19937 random(20);
  Cards deck(52);
  for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
  for (int round = 0; round < 20000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    const auto size0 = static_cast<ptrdiff_t>(1 + round % 7);
    const auto size1 = static_cast<ptrdiff_t>(1 + round / 7 % 7);
    const Cards first(deck.begin(), deck.begin() + size0);
    const Cards second(deck.begin() + size0, deck.begin() + size0 + size1);
    ASSERT_EQ(CompareStrengths(StrengthOf(first), StrengthOf(second)), ComparerSays(first, second))
        << ::testing::PrintToString(first) << " against " << ::testing::PrintToString(second);
    ASSERT_EQ(HandState::Of(first).Strength(), StrengthOf(first));
    ASSERT_EQ(cards::StrengthScaleValue(StrengthOf(first)), CardHandRanker::BestValue(first));
  }
  for (int round = 0; round < 20000; ++round) {
    std::shuffle(deck.begin(), deck.end(), random);
    const HandState board = HandState::Of(std::span<const int>(deck.data(), 5));
    Cards first(deck.begin(), deck.begin() + 7);
    Cards second(deck.begin(), deck.begin() + 5);
    second.insert(second.end(), {deck[7], deck[8]});
    const HandStrength strength0 = board.With(deck[5]).With(deck[6]).Strength();
    const HandStrength strength1 = board.With(std::span<const int>(deck.data() + 7, 2)).Strength();
    ASSERT_EQ(strength0, StrengthOf(first));
    ASSERT_EQ(CompareStrengths(strength0, strength1), ComparerSays(first, second))
        << ::testing::PrintToString(first) << " against " << ::testing::PrintToString(second);
  }
}

TEST(HandStrength, CategoriesAndTheirLowestStrengths) {
  struct Case {
    Cards cards;
    int category;
    PokerHandType type;
  };
  const Case cases[] = {
      {{}, CardHandRank::HIGH_CARD_RANK, PokerHandType::Highcard},
      {{C(9, 's'), C(9, 'h'), C(2, 'd')}, CardHandRank::ONE_PAIR_RANK, PokerHandType::OnePair},
      {{C(14, 'h'), C(13, 'h'), C(12, 'h'), C(11, 'h'), C(10, 'h'), C(10, 's')},
       CardHandRank::ROYAL_FLUSH_RANK,
       PokerHandType::RoyalFlush},
      {{C(14, 's'), C(14, 's'), C(14, 'c'), C(14, 'd'), C(14, 'h')},
       CardHandRank::FIVE_ACES_RANK,
       PokerHandType::FiveAce},
  };
  for (const Case& c : cases) {
    const HandStrength strength = StrengthOf(c.cards);
    EXPECT_EQ(cards::StrengthCategory(strength), c.category) << ::testing::PrintToString(c.cards);
    EXPECT_EQ(cards::StrengthHandType(strength), c.type);
    EXPECT_EQ(cards::StrengthScaleValue(strength), CardHandRanker::BestValue(c.cards));
    EXPECT_LE(cards::LowestStrengthOf(cards::StrengthCategory(strength)), strength);
  }
  // Placeholders, empty slots and the joker add nothing.
  EXPECT_EQ(StrengthOf(Cards{C(13, 's'), 999, C(13, 'h'), -1, kJokerCardId}),
            StrengthOf(Cards{C(13, 's'), C(13, 'h')}));
  // The lowest of each category lies just above every hand of the one below.
  const std::map<int, Cards> lowest = {
      {CardHandRank::ONE_PAIR_RANK, {C(2, 's'), C(2, 'h')}},
      {CardHandRank::STRAIGHT_RANK, {C(14, 's'), C(2, 'h'), C(3, 'd'), C(4, 'c'), C(5, 's')}},
      {CardHandRank::FLUSH_RANK, {C(7, 's'), C(5, 's'), C(4, 's'), C(3, 's'), C(2, 's')}},
      {CardHandRank::ROYAL_FLUSH_RANK, {C(14, 's'), C(13, 's'), C(12, 's'), C(11, 's'), C(10, 's')}},
  };
  for (const auto& [category, hand] : lowest) {
    EXPECT_EQ(StrengthOf(hand), cards::LowestStrengthOf(category)) << category;
  }
}

}  // namespace
}  // namespace baize
