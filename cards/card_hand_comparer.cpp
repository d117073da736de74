/*
 * Decides between two scored hands in steps: category, then value, then the cards the value does
 * not describe. CompareScored does this on ids without touching the hands, and calls itself with
 * BestValue to settle two pairs. The CardHandComparer functions wrap it for hand records and add a
 * side effect, since a tie read card by card sorts both hands in place. Callers must have set
 * handRank beforehand, because it is taken as given here.
 */
#include "cards/card_hand_comparer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <functional>

#include "cards/card_hand_ranker.h"

namespace baize {

namespace cards {

namespace {

// Hands compared here hold at most a seven-card flush; the buffer leaves room to spare.
constexpr size_t kMaxCompared = 16;

// A fixed copy of a hand's ids, optionally without one rank number, so that taking kickers
// allocates nothing. The default -1 matches no card, while 0 would drop jokers and placeholders.
struct Ids {
  std::array<int, kMaxCompared> ids = {};
  size_t size = 0;

  Ids(std::span<const int> from, int withoutRankNumber = -1) {
    for (const int id : from) {
      if (RankNumberOfId(id) == withoutRankNumber) continue;
      assert(size < kMaxCompared);
      if (size < kMaxCompared) ids[size++] = id;
    }
  }
  std::span<const int> View() const { return {ids.data(), size}; }
};

// Has no draw: equal values would come out as Lose, so callers rule them out first.
CardHandCompareResult ByValue(int value0, int value1) {
  return value0 > value1 ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

}  // namespace

CardHandCompareResult CompareFromTop(std::span<const int> ids0, std::span<const int> ids1) {
  std::array<int, kMaxCompared> ranks0 = {};
  std::array<int, kMaxCompared> ranks1 = {};
  const size_t n0 = std::min(ids0.size(), kMaxCompared);
  const size_t n1 = std::min(ids1.size(), kMaxCompared);
  for (size_t i = 0; i < n0; ++i) ranks0[i] = RankNumberOfId(ids0[i]);
  for (size_t i = 0; i < n1; ++i) ranks1[i] = RankNumberOfId(ids1[i]);
  std::sort(ranks0.begin(), ranks0.begin() + static_cast<std::ptrdiff_t>(n0), std::greater<>());
  std::sort(ranks1.begin(), ranks1.begin() + static_cast<std::ptrdiff_t>(n1), std::greater<>());
  // Aces with a 6 beat an ace with a 5 and a 3: 14 equals 14, then 6 beats 5, and the extra card
  // is not reached. Length counts after every shared position has matched.
  for (size_t i = 0; i < std::min(n0, n1); ++i) {
    if (ranks0[i] != ranks1[i]) return ByValue(ranks0[i], ranks1[i]);
  }
  if (n0 == n1) return CardHandCompareResult::Draw;
  return n0 > n1 ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
}

bool ComparesCardByCard(int value, bool royalsDraw) {
  const int category = CardHandRank::Category(value);
  if (royalsDraw && (category == CardHandRank::ROYAL_FLUSH_RANK || category == CardHandRank::SUPER_ROYAL_FLUSH_RANK)) {
    return false;
  }
  // Leaves out 100 to 399, where the paired cards have to be set aside before kickers are
  // compared.
  return value < CardHandRank::ONE_PAIR_RANK || value >= CardHandRank::STRAIGHT_RANK;
}

CardHandCompareResult CompareScored(int value0, std::span<const int> ids0, int value1, std::span<const int> ids1,
                                    bool royalsDraw) {
  const int category0 = CardHandRank::Category(value0);
  const int category1 = CardHandRank::Category(value1);
  if (category0 != category1) return ByValue(category0, category1);
  // This comes after the category test, so a royal still beats lower categories, and before the
  // value test, so nothing else can split two royals.
  if (royalsDraw &&
      (category0 == CardHandRank::ROYAL_FLUSH_RANK || category0 == CardHandRank::SUPER_ROYAL_FLUSH_RANK)) {
    return CardHandCompareResult::Draw;
  }
  if (value0 != value1) return ByValue(value0, value1);
  // The last two digits are the rank number of the main group: 112 is a pair of queens, so the
  // queens are removed and the kickers decide.
  const int group = value0 % 100;
  if (category0 == CardHandRank::ONE_PAIR_RANK || category0 == CardHandRank::THREE_OF_KIND_RANK) {
    return CompareFromTop(Ids(ids0, group).View(), Ids(ids1, group).View());
  }
  if (category0 == CardHandRank::TWO_PAIR_RANK) {
    // Without the higher pair, the lower pair and the kicker score as one pair.
    const Ids rest0(ids0, group);
    const Ids rest1(ids1, group);
    // K K 5 5 9 against K K 5 5 8 are both 213. Without the kings each rest scores 105, and
    // without the fives 9 beats 8.
    return CompareScored(CardHandRanker::BestValue(rest0.View()), rest0.View(), CardHandRanker::BestValue(rest1.View()),
                         rest1.View(), true);
  }
  // Full houses and fours can be read whole here: equal values mean the same main group on both
  // sides, so the first difference lies in the other cards.
  return CompareFromTop(ids0, ids1);
}

}  // namespace cards

namespace CardHandComparer {

namespace {

CardHandCompareResult Compare(CardHand& rank0, CardHand& rank1, bool royalsDraw) {
  // The result is the same as CompareScored would give. This branch exists for the sorting it
  // leaves behind in both hands.
  if (rank0.handRank == rank1.handRank && cards::ComparesCardByCard(rank0.handRank, royalsDraw)) {
    return CompareHighestCardSameRank(rank0, rank1);
  }
  const std::vector<int> ids0 = rank0.GetListCardID();
  const std::vector<int> ids1 = rank1.GetListCardID();
  return cards::CompareScored(rank0.handRank, ids0, rank1.handRank, ids1, royalsDraw);
}

}  // namespace

CardHandCompareResult ComparePokerRank(CardHand& rank0, CardHand& rank1, bool /*isThreeCard*/) {
  return Compare(rank0, rank1, true);
}

CardHandCompareResult CompareCrazyFourPokerRank(CardHand& rank0, CardHand& rank1) {
  return Compare(rank0, rank1, false);
}

CardHandCompareResult CompareHighestCardSameRank(CardHand& hand0, CardHand& hand1) {
  CardHandRanker::SortHandRank(hand0, true);
  CardHandRanker::SortHandRank(hand1, true);
  return cards::CompareFromTop(hand0.GetListCardID(), hand1.GetListCardID());
}

void RemoveDuplicateCard(CardHand& rank0, CardHand& rank1, int cardRankNumber) {
  for (CardHand* hand : {&rank0, &rank1}) {
    std::erase_if(hand->listCard, [cardRankNumber](const Card& c) { return c.RankNumber() == cardRankNumber; });
  }
}

}  // namespace CardHandComparer

}  // namespace baize
