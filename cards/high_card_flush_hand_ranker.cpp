/*
 * Judges a hand by its longest single-suit group and finds straight runs, either in a list as
 * given or within one suit. CalculateHandRank fills highestFlush, which CompareHand and IsNineHigh
 * then read, so it has to run before them. The straight searches share one path: split by suit,
 * sort descending, then look for the longest run with the ace high and again with it low. The
 * templates serve both Card records and bare ids through the two IdOf overloads.
 */
#include "cards/high_card_flush_hand_ranker.h"

#include <algorithm>

namespace baize {

HighCardFlushCardHand::HighCardFlushCardHand(const std::vector<Card>& cards)
    : listCard(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(std::min(cards.size(), HAND_LIMIT))) {}

// Reading stops at the seventh id, and a shorter list is taken whole.
HighCardFlushCardHand::HighCardFlushCardHand(const std::vector<int>& cardsID) {
  for (size_t i = 0; i < std::min(cardsID.size(), HAND_LIMIT); ++i) listCard.emplace_back(cardsID[i]);
}

// highestFlush stays empty here, so the hand still needs CalculateHandRank before it can be
// compared by flush.
HighCardFlushCardHand::HighCardFlushCardHand(const CardHand& copy, int cardCount, int startIndex)
    : listCard(CardHand(copy, cardCount, startIndex).listCard), handRank(copy.handRank) {}

bool HighCardFlushCardHand::HaveCard(int cardID) const {
  return std::any_of(listCard.begin(), listCard.end(), [cardID](const Card& c) { return c.ID() == cardID; });
}

namespace HighCardFlushHandRanker {

namespace {

// The order settles draws: CalculateHandRank keeps the earlier suit when two groups compare equal,
// so reordering this list changes which flush is reported.
constexpr std::array<CardSuit, 4> kFlushOrder = {CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts,
                                                 CardSuit::Spades};
constexpr std::array<CardSuit, 4> kStraightOrder = {CardSuit::Spades, CardSuit::Hearts, CardSuit::Diamonds,
                                                    CardSuit::Clubs};

int IdOf(const Card& card) { return card.ID(); }
int IdOf(int id) { return id; }

template <typename T>
std::vector<int> Ids(const std::vector<T>& items) {
  std::vector<int> ids;
  for (const T& item : items) ids.push_back(IdOf(item));
  return ids;
}

// An exchange sort that is not stable: two fives followed by a nine end as nine, second five,
// first five. Code that cares which of two equal ranks comes first can't rely on the input order.
template <typename T>
void SortDescending(std::vector<T>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (RankNumberOfId(IdOf(items[j])) > RankNumberOfId(IdOf(items[i]))) std::swap(items[i], items[j]);
    }
  }
}

// The first strictly longest run of a descending list; values by rank number, the ace 14 in the
// high pass and 1 in the low one. With repeats allowed, a rank already in the run is passed over.
template <typename T>
std::vector<T> SubStraight(const std::vector<T>& hand, bool isHighHand, bool isMultiDeck) {
  const auto value = [&](const T& item) { return RankNumberOfId(IdOf(item), isHighHand); };
  std::vector<T> best;
  for (size_t start = 0; start + 1 < hand.size(); ++start) {
    std::vector<T> run = {hand[start]};
    for (size_t j = start + 1; j < hand.size(); ++j) {
      if (value(hand[j]) == value(run.back()) - 1) {
        run.push_back(hand[j]);
        continue;
      }
      // A repeat of the very first card still breaks the run, which costs nothing: in 9-9-8-7 the
      // next start, the second 9, finds the whole run.
      const bool repeat = isMultiDeck && run.size() >= 2 &&
                          std::any_of(run.begin(), run.end(), [&](const T& r) { return value(r) == value(hand[j]); });
      if (!repeat) break;
    }
    // Strictly longer, so among equal runs the one with the higher top stays.
    if (run.size() > best.size()) best = std::move(run);
  }
  // A lone card is no run and comes back as an empty list.
  return best.size() < 2 ? std::vector<T>{} : best;
}

// Needs a list sorted descending, ace as 14, because the low pass takes the front card for the
// ace. Three cards are needed to look at all, yet the result may be a run of two (K-Q-5 gives
// K-Q), so callers must check its length.
template <typename T>
std::vector<T> HighestStraight(std::vector<T> sorted, bool isMultiDeck) {
  if (sorted.size() < 3) return {};
  std::vector<T> high = SubStraight(sorted, true, isMultiDeck);
  const bool hasAce = std::any_of(sorted.begin(), sorted.end(), [](const T& c) { return IdOf(c) / 4 == 0; });
  if (!hasAce) return high;
  // One ace moves to the end, where it counts 1: A-5-3-2 becomes 5-3-2-A and yields 3-2-A.
  std::vector<T> aceLast(sorted.begin() + 1, sorted.end());
  aceLast.push_back(sorted.front());
  std::vector<T> low = SubStraight(aceLast, false, isMultiDeck);
  // The high pass wins only when strictly longer; equal lengths return the low pass.
  return high.size() > low.size() ? high : low;
}

template <typename T>
std::vector<T> OfSuit(CardSuit suit, std::span<const T> items) {
  std::vector<T> kept;
  for (const T& item : items) {
    // The sign is tested first because a negative id can leave remainder 0 (-4 % 4 is 0) and would
    // pass for a card of that suit.
    if (IdOf(item) >= 0 && IdOf(item) % 4 == static_cast<int>(suit)) kept.push_back(item);
  }
  return kept;
}

template <typename T>
std::vector<T> LongestStraightFlush(std::span<const T> cards, bool isMultiDeck) {
  std::vector<T> best;
  for (const CardSuit suit : kStraightOrder) {
    std::vector<T> group = OfSuit(suit, cards);
    // OfSuit keeps the dealt order, so each group must be sorted before HighestStraight reads it.
    SortDescending(group);
    std::vector<T> run = HighestStraight(std::move(group), isMultiDeck);
    if (run.size() > best.size()) best = std::move(run);
  }
  return best;
}

}  // namespace

// The result starts from the cards alone: originHand's handRank is not carried over and originHand
// is left unchanged.
HighCardFlushCardHand CalculateHandRank(const HighCardFlushCardHand& originHand) {
  HighCardFlushCardHand result(originHand.listCard);
  std::array<std::vector<Card>, 4> groups;
  for (size_t i = 0; i < kFlushOrder.size(); ++i) groups[i] = GetListOfSameSuit(kFlushOrder[i], result.listCard);
  // This first pass never replaces on equal length, as just the size is wanted, to count how many
  // suits share it.
  const size_t longest = cards::LongestGroup(groups, [](const auto&, const auto&) { return false; }).size();
  const auto tied = std::count_if(groups.begin(), groups.end(), [&](const auto& g) { return g.size() == longest; });
  result.highestFlush =
      cards::LongestGroup(groups, [](const std::vector<Card>& challenger, const std::vector<Card>& kept) {
        return cards::CompareFromTop(Ids(challenger), Ids(kept)) == CardHandCompareResult::Win;
      });
  // A tie was read card by card, which leaves the flush sorted.
  if (tied > 1) SortDescending(result.highestFlush);
  return result;
}

// The result is from hand0's side. Unequal lengths return before any sorting, so both flushes are
// reordered only when the lengths match.
CardHandCompareResult CompareHand(HighCardFlushCardHand& hand0, HighCardFlushCardHand& hand1) {
  const size_t n0 = hand0.highestFlush.size();
  const size_t n1 = hand1.highestFlush.size();
  if (n0 != n1) return n0 > n1 ? CardHandCompareResult::Win : CardHandCompareResult::Lose;
  SortDescending(hand0.highestFlush);
  SortDescending(hand1.highestFlush);
  return cards::CompareFromTop(Ids(hand0.highestFlush), Ids(hand1.highestFlush));
}

// Every card is looked at, not just the first, because a flush that won its length outright is
// still in dealt order.
bool IsNineHigh(const HighCardFlushCardHand& hand) {
  return std::any_of(hand.highestFlush.begin(), hand.highestFlush.end(),
                     [](const Card& c) { return c.RankNumber() >= CardRankNumber::Nine; });
}

std::vector<Card> CalculateStraightFlushHand(const HighCardFlushCardHand& originHand) {
  return LongestStraightFlush<Card>(originHand.listCard, false);
}

std::vector<int> CalculateStraightFlushHand(std::span<const int> originHand) {
  return LongestStraightFlush<int>(originHand, true);
}

std::vector<Card> FindHighestStraight(const std::vector<Card>& cards) { return HighestStraight(cards, false); }

// Sorts a copy, so ids may come in any order, unlike the Card form above, which passes its list on
// as it is.
std::vector<int> FindHighestStraight(std::span<const int> listOriginCard, bool isMultiDeck) {
  std::vector<int> sorted(listOriginCard.begin(), listOriginCard.end());
  SortDescending(sorted);
  return HighestStraight(std::move(sorted), isMultiDeck);
}

std::vector<Card> FindSubStraight(const std::vector<Card>& hand, bool isHighHand) {
  return SubStraight(hand, isHighHand, false);
}

std::vector<int> FindSubStraight(std::span<const int> hand, bool isHighHand, bool isMultiDeck) {
  return SubStraight(std::vector<int>(hand.begin(), hand.end()), isHighHand, isMultiDeck);
}

// The template argument is spelled out because a span's element type can't be deduced from a
// vector.
std::vector<Card> GetListOfSameSuit(CardSuit suit, const std::vector<Card>& cards) { return OfSuit<Card>(suit, cards); }
std::vector<int> GetListOfSameSuit(CardSuit suit, std::span<const int> cards) { return OfSuit<int>(suit, cards); }

void SortHandRank(std::vector<Card>& cards) { SortDescending(cards); }
void SortHandRank(std::vector<int>& cards) { SortDescending(cards); }

bool HasCardRank(const std::vector<Card>& cards, int rank) {
  return std::any_of(cards.begin(), cards.end(), [rank](const Card& c) { return c.Rank() == rank; });
}
// Here rank is the index id / 4, with the ace at 0 and ids 48 to 51 at 12, not the rank number
// that gives the ace 14.
bool HasCardRank(std::span<const int> cards, int rank) {
  return std::any_of(cards.begin(), cards.end(), [rank](int id) { return id / 4 == rank; });
}

}  // namespace HighCardFlushHandRanker

}  // namespace baize
