/*
 * Scores hands on the five-card scale, picks the best five of six or seven cards, and finds which
 * cards of a hand to light. Scoring works on rank masks and so ignores card order. Six or seven
 * distinct deck cards take a short way through hand strengths, and other lists of that size are
 * walked subset by subset with the comparer breaking ties. Both ways must return the same cards in
 * the same order, including the sorting that a tie leaves behind. The lighting functions rely on a
 * value scored earlier and on sorted cards, because they pick by position.
 */
#include "cards/card_hand_ranker.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "cards/best_of_subsets.h"
#include "cards/card_hand_comparer.h"
#include "cards/hand_strength.h"

namespace baize {

namespace cards {

// Tests run from the best category down and the first match returns, so their order is the ranking
// itself. counts[n] is read as the ranks held at least n + 1 times.
int ScoreFiveCardScale(const RankMasks& m) {
  using namespace CardHandRank;
  if ((m.counts[4] & kAceBit) != 0) return FIVE_ACES_RANK + CardRankNumber::Ace;
  const int flushSuit = m.SuitWithAtLeast(5);
  if (flushSuit >= 0) {
    // The run is sought within the flush suit alone, so a straight of mixed suits beside a flush
    // does not make a straight flush.
    const int top = StraightTop(m.suits[flushSuit], 5);
    if (top == CardRankNumber::Ace) return ROYAL_FLUSH_RANK;
    if (top != 0) return STRAIGHT_FLUSH_RANK + top;
  }
  if (m.counts[3] != 0) return FOUR_OF_KIND_RANK + TopRank(m.counts[3]);
  if (m.counts[2] != 0) {
    const uint16_t three = TopBit(m.counts[2]);
    // The highest three is masked out before looking for a pair, and a second three serves as one:
    // K K K 5 5 5 gives 613.
    if ((m.counts[1] & ~three) != 0) return FULL_HOUSE_RANK + RankOfBit(three);
  }
  if (flushSuit >= 0) return FLUSH_RANK + TopRank(m.suits[flushSuit]);
  if (const int top = StraightTop(m.counts[0], 5); top != 0) return STRAIGHT_RANK + top;
  if (m.counts[2] != 0) return THREE_OF_KIND_RANK + TopRank(m.counts[2]);
  if (m.counts[1] != 0) {
    const bool twoPair = std::popcount(m.counts[1]) >= 2;
    // Only the higher pair fits in the value: K K 5 5 9 gives 213, and the comparer settles the
    // rest.
    return (twoPair ? TWO_PAIR_RANK : ONE_PAIR_RANK) + TopRank(m.counts[1]);
  }
  return HIGH_CARD_RANK + TopRank(m.counts[0]);
}

}  // namespace cards

namespace CardHandRanker {

namespace {

// The exchange sort of the hand records: each position takes the lowest of those after it, so the
// order among equal cards is the same wherever the hands are sorted.
template <typename T, typename Key>
void ExchangeSort(std::vector<T>& items, Key key) {
  // Not a stable sort: with keys 5a, 5b, 3 the swap of 3 and 5a leaves 3, 5b, 5a. Another
  // algorithm would change which of two equal cards comes first.
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (key(items[j]) < key(items[i])) std::swap(items[i], items[j]);
    }
  }
}

int RankNumberAceHigh(const Card& card) { return card.RankNumber(); }
int RankIndex(const Card& card) { return card.Rank(); }

CardHand FromPositions(std::span<const int> ids, std::span<const int> positions) {
  CardHand hand;
  hand.listCard.reserve(positions.size());
  for (const int at : positions) hand.listCard.emplace_back(ids[static_cast<size_t>(at)]);
  return hand;
}

// The five-card subsets of n cards, by positions in lexicographic order.
template <int N>
constexpr auto kFivesOf = [] {
  // Seven cards have 21 subsets of five and six have 6, so the table fits no larger N.
  std::array<std::array<int, 5>, N == 7 ? 21 : 6> fives = {};
  size_t next = 0;
  cards::ForEachSubset<5>(N, [&](std::span<const int, 5> at) {
    std::copy(at.begin(), at.end(), fives[next].begin());
    ++next;
  });
  return fives;
}();

// Six or seven distinct cards of one deck. All the cards' strength is that of their best five,
// and a subset's strength orders it exactly as the comparer would, so the subset kept is the
// first of that strength, as the general walk below keeps it. That walk sorts the hand it keeps
// when a tie of values read card by card met it, which is when another subset has its value; so
// the walk stops once both are known. Anything else (jokers, placeholders, cards of several
// decks) gives nothing.
std::optional<CardHand> BestOfDistinctCards(std::span<const int> ids) {
  uint64_t seen = 0;
  for (const int id : ids) {
    // The range test must come first, since shifting by a negative or too large id is undefined.
    // The bit test then catches a repeated id.
    if (id < 0 || id >= kCardsPerDeck || (seen >> id & 1U) != 0) return std::nullopt;
    seen |= uint64_t{1} << id;
  }
  const std::span<const std::array<int, 5>> fives =
      ids.size() == 7 ? std::span<const std::array<int, 5>>(kFivesOf<7>) : kFivesOf<6>;
  const cards::HandStrength best = cards::StrengthOf(ids);
  const int bestValue = cards::StrengthScaleValue(best);
  const bool cardByCard = cards::ComparesCardByCard(bestValue);
  const std::array<int, 5>* kept = nullptr;
  bool tied = false;
  for (const std::array<int, 5>& at : fives) {
    std::array<int, 5> picked;
    for (size_t i = 0; i < 5; ++i) picked[i] = ids[static_cast<size_t>(at[i])];
    const cards::HandStrength strength = cards::StrengthOf(picked);
    if (strength == best && kept == nullptr) {
      kept = &at;
    } else if (cardByCard && !tied) {
      // A, K, Q, 9, 7, 5, 3 without a flush ties, because A K Q 9 7 and A K Q 9 5 both have value
      // 14. A flush of exactly five suited cards has no such rival and keeps its given order.
      tied = strength >> cards::kStrengthCategoryShift == best >> cards::kStrengthCategoryShift &&
             cards::StrengthScaleValue(strength) == bestValue;
    }
    if (kept != nullptr && (tied || !cardByCard)) break;
  }
  // kept is set by now, since one of the fives has the strength taken from all the cards.
  CardHand hand = FromPositions(ids, *kept);
  hand.handRank = bestValue;
  if (tied) SortHandRank(hand, true);
  return hand;
}

}  // namespace

int BestValue(std::span<const int> ids) {
  // CalculateHandRankFromListCardID has the same limit and also leaves longer lists at 0.
  if (ids.size() > 7) return 0;
  return cards::ScoreFiveCardScale(cards::RankMasks::Of(ids));
}

// Scores all the cards together and changes handRank alone. A hand of seven keeps its seven cards,
// unlike the function below, which cuts it to the best five.
CardHand& CalculateHandRank(CardHand& originHand) {
  cards::RankMasks masks;
  for (const Card& card : originHand.listCard) masks.Add(card.ID());
  originHand.handRank = cards::ScoreFiveCardScale(masks);
  return originHand;
}

CardHand CalculateHandRankFromListCardID(std::span<const int> listCardID) {
  // More than seven cards come back whole with value 0, fewer than six come back whole and scored.
  if (listCardID.size() > 7) return CardHand(listCardID);
  if (listCardID.size() < 6) {
    CardHand hand(listCardID);
    return CalculateHandRank(hand);
  }
  if (std::optional<CardHand> best = BestOfDistinctCards(listCardID)) return std::move(*best);
  // Of each subset only its value is scored; a tie read card by card sorts both hands, and the
  // hand that comes back remembers it. Subsets are named by the bits of their positions.
  const auto bitsOf = [](std::span<const int, 5> at) {
    size_t bits = 0;
    for (const int p : at) bits |= size_t{1} << p;
    return bits;
  };
  // One flag for each set of seven position bits: positions 0 to 4 give index 31, positions 2 to 6
  // give 124.
  std::array<bool, 128> sortedByTie = {};
  const cards::SubsetPick<5> pick = cards::BestOfSubsets<5>(
      listCardID, [](std::span<const int> ids) { return BestValue(ids); },
      [](std::span<const int> candidate, std::span<const int> best, int value) {
        return cards::CompareScored(value, candidate, value, best) == CardHandCompareResult::Win;
      },
      [&](std::span<const int, 5> candidate, std::span<const int, 5> best, int value) {
        if (!cards::ComparesCardByCard(value)) return;
        sortedByTie[bitsOf(candidate)] = true;
        sortedByTie[bitsOf(best)] = true;
      });
  CardHand hand = FromPositions(listCardID, pick.positions);
  hand.handRank = pick.value;
  // The sort waits until the walk is over, because positions refer to the unsorted list.
  if (sortedByTie[bitsOf(pick.positions)]) SortHandRank(hand, true);
  return hand;
}

// Returns a copy of the winner, with the earlier hand kept on a draw, or an empty hand for an
// empty list. The list is not const because settling a tie can sort the hands in it.
CardHand FindHighestHandRankInListHandRank(std::vector<CardHand>& listHandRank) {
  CardHand* best = nullptr;
  for (CardHand& hand : listHandRank) {
    if (best == nullptr || hand.handRank > best->handRank) {
      best = &hand;
      continue;
    }
    const int category = CardHandRank::Category(hand.handRank);
    // Royals skip the comparer, which would call them a draw, so the first one stays.
    if (hand.handRank == best->handRank && category != CardHandRank::ROYAL_FLUSH_RANK &&
        category != CardHandRank::SUPER_ROYAL_FLUSH_RANK &&
        CardHandComparer::ComparePokerRank(hand, *best) == CardHandCompareResult::Win) {
      best = &hand;
    }
  }
  return best != nullptr ? *best : CardHand(std::vector<Card>{});
}

PokerHandType FindHandTypeFromHand(const CardHand& hand) {
  const int v = hand.handRank;
  if (v > 9999) return PokerHandType::FiveAce;
  if (v >= 1900) return PokerHandType::SuperRoyal;
  if (v >= 900) return PokerHandType::RoyalFlush;
  if (v < 100) return PokerHandType::Highcard;
  constexpr std::array<PokerHandType, 8> kByHundred = {
      PokerHandType::OnePair, PokerHandType::TwoPair,   PokerHandType::ThreeOfKind, PokerHandType::Straight,
      PokerHandType::Flush,   PokerHandType::FullHouse, PokerHandType::FourOfKind,  PokerHandType::StraightFlush};
  // Only 100 to 899 get here, so the index is 0 to 7: 613 gives 5, the full house.
  return kByHundred[static_cast<size_t>(v / 100 - 1)];
}

namespace {

// Positions of the sorted five that make the hand, by category; empty means every card.
std::vector<size_t> HighestPositions(const std::vector<Card>& sorted, int category) {
  const auto same = [&](size_t a, size_t b) {
    // Two placeholders share a rank index, so without the last test padding would count as a pair.
    return b < sorted.size() && sorted[a].Rank() == sorted[b].Rank() && !sorted[a].IsPlaceholder();
  };
  const auto ofRankNumber = [&](int rankNumber) {
    std::vector<size_t> at;
    for (size_t i = 0; i < sorted.size(); ++i) {
      if (sorted[i].RankNumber() == rankNumber) at.push_back(i);
    }
    return at;
  };
  const auto span = [&](std::initializer_list<size_t> at) {
    std::vector<size_t> kept;
    for (const size_t i : at) {
      // Hands shorter than five cards lose the positions they do not have.
      if (i < sorted.size()) kept.push_back(i);
    }
    return kept;
  };
  switch (category) {
    case CardHandRank::HIGH_CARD_RANK: {
      size_t top = 0;
      // The callers sort differently, one with the ace first and one with it last, so the highest
      // card is searched for instead of taken from an end.
      for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].RankNumber() > sorted[top].RankNumber()) top = i;
      }
      return sorted.empty() ? std::vector<size_t>{} : std::vector<size_t>{top};
    }
    case CardHandRank::ONE_PAIR_RANK:
      for (size_t i = 0; i < sorted.size(); ++i) {
        for (size_t j = i + 1; j < sorted.size(); ++j) {
          if (same(i, j)) return ofRankNumber(sorted[i].RankNumber());
        }
      }
      return {};
    case CardHandRank::TWO_PAIR_RANK:
      // The kicker can sit last, in the middle or first: 5 5 9 K K has it at position 2 and gives
      // 0, 1, 3, 4.
      if (same(0, 1) && same(2, 3)) return span({0, 1, 2, 3});
      if (same(0, 1) && same(3, 4)) return span({0, 1, 3, 4});
      return span({1, 2, 3, 4});
    case CardHandRank::THREE_OF_KIND_RANK:
      // In five sorted cards a three covers the middle position wherever it starts, as in 4 5 9 9
      // 9.
      return sorted.size() > 2 ? ofRankNumber(sorted[2].RankNumber()) : std::vector<size_t>{};
    // The odd card is first or last, so comparing the first two cards tells which.
    case CardHandRank::FOUR_OF_KIND_RANK: return same(0, 1) ? span({0, 1, 2, 3}) : span({1, 2, 3, 4});
    default: return {};
  }
}

// Must agree with the switch above: a category that returns false here without a case there would
// light nothing.
bool LitsEveryCard(int category) {
  return category != CardHandRank::HIGH_CARD_RANK && category != CardHandRank::ONE_PAIR_RANK &&
         category != CardHandRank::TWO_PAIR_RANK && category != CardHandRank::THREE_OF_KIND_RANK &&
         category != CardHandRank::FOUR_OF_KIND_RANK;
}

}  // namespace

std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank) {
  const int category = CardHandRank::Category(rank.handRank);
  // Whole hands return in their given order, other categories in sorted order with the ace first.
  if (LitsEveryCard(category)) return handCards;
  std::vector<Card> sorted = handCards;
  ExchangeSort(sorted, RankIndex);
  std::vector<Card> lit;
  for (const size_t at : HighestPositions(sorted, category)) lit.push_back(sorted[at]);
  return lit;
}

std::vector<int> GetHighestCards(std::span<const int> handCards, const CardHand& rank) {
  // When the counts differ, as with seven cards dealt and five kept, the scored hand's own cards
  // are used.
  std::vector<int> ids = handCards.size() != rank.listCard.size()
                             ? rank.GetListCardID()
                             : std::vector<int>(handCards.begin(), handCards.end());
  SortHandRank(ids, true);
  const int category = CardHandRank::Category(rank.handRank);
  if (LitsEveryCard(category)) return ids;
  std::vector<Card> sorted;
  sorted.reserve(ids.size());
  for (const int id : ids) sorted.emplace_back(id);
  const std::vector<size_t> positions = HighestPositions(sorted, category);
  std::vector<int> lit;
  lit.reserve(positions.size());
  // sorted mirrors ids position by position, so the same index serves both.
  for (const size_t at : positions) lit.push_back(ids[at]);
  return lit;
}

void SortHandRank(CardHand& hand, bool aceHigh) {
  if (aceHigh) {
    ExchangeSort(hand.listCard, RankNumberAceHigh);
  } else {
    // By rank index the ace comes first and placeholders, at 19, last. Ace high, placeholders have
    // number 0 and come first.
    ExchangeSort(hand.listCard, RankIndex);
  }
}

void SortHandRank(std::vector<int>& listCard, bool aceHigh) {
  // With the ace low it counts as 1, and jokers and placeholders still come before it with 0,
  // unlike in the hand overload.
  ExchangeSort(listCard, [aceHigh](int id) { return RankNumberOfId(id, aceHigh); });
}

void SortHandRankBackward(std::vector<int>& listCard) {
  // Negating the key puts aces first and jokers and placeholders last.
  ExchangeSort(listCard, [](int id) { return -RankNumberOfId(id); });
}

}  // namespace CardHandRanker

}  // namespace baize
