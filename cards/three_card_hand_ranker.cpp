/*
 * Scores three cards along two paths that have to agree. ScoreThreeCardScale reads categories off
 * rank and suit masks; ThreeCardStrengthOf sorts the ranks of ordinary cards itself and leaves any
 * other ids to the masks. Both build a value as category plus top rank, and a strength adds a
 * tie-break mask below it. A change to a category therefore has to be made in both.
 */
#include "cards/three_card_hand_ranker.h"

#include <utility>

#include "cards/card_hand_ranker.h"

namespace baize {

namespace cards {

int ScoreThreeCardScale(const RankMasks& m) {
  using namespace ThreeCardHandRank;
  const bool isFlush = m.SuitWithAtLeast(3) >= 0;
  // StraightTop is asked only when the three ranks differ; 0 stands for no straight from here on.
  const int straightTop = std::popcount(m.counts[0]) == 3 ? StraightTop(m.counts[0], 3) : 0;
  constexpr uint16_t kAceKingQueen = kAceBit | (1U << 13) | (1U << 12);
  if (isFlush && straightTop != 0) {
    return (m.counts[0] & kAceKingQueen) == kAceKingQueen ? ROYAL_FLUSH_RANK + CardRankNumber::Ace
                                                          : STRAIGHT_FLUSH_RANK + straightTop;
  }
  if (m.counts[2] != 0) return THREE_OF_KIND_RANK + TopRank(m.counts[2]);
  // A hand that is both flush and straight has returned above, so testing the flush before the
  // higher-valued straight changes nothing.
  if (isFlush) return FLUSH_RANK + TopRank(m.counts[0]);
  if (straightTop != 0) return STRAIGHT_RANK + straightTop;
  if (m.counts[1] != 0) return ONE_PAIR_RANK + TopRank(m.counts[1]);
  return HIGH_CARD_RANK + TopRank(m.counts[0]);
}

namespace {

// The strength read off the masks: any three ids, placeholders and the joker among them.
int ThreeCardStrengthOfMasks(std::span<const int, 3> ids) {
  using namespace ThreeCardHandRank;
  const RankMasks masks = RankMasks::Of(ids);
  const int value = ScoreThreeCardScale(masks);
  // Three distinct ranks compare from the top as their mask compares as a number.
  uint16_t tieBreak = masks.counts[0];
  switch (CardHandRank::Category(value)) {
    case ROYAL_FLUSH_RANK:
    case THREE_OF_KIND_RANK: tieBreak = 0; break;
    // Taking the paired rank out leaves the kicker: kings with a 5 hold bits 13 and 5, and 1 << 5
    // = 32 remains.
    case ONE_PAIR_RANK: tieBreak = masks.counts[0] & static_cast<uint16_t>(~masks.counts[1]); break;
    default: break;
  }
  // The mask fits in the 16 bits below the value, so a tie-break can't outweigh a better value.
  // Kings with a 5 give 113 << 16 | 32 = 7405600. The joker's bit is removed so that it settles no
  // tie.
  return value << kThreeCardValueShift | (tieBreak & static_cast<uint16_t>(~kJokerBit));
}

}  // namespace

int ThreeCardStrengthOf(std::span<const int, 3> ids) {
  using namespace ThreeCardHandRank;
  for (const int id : ids) {
    // One id outside the deck sends the whole hand to the masks, since the code below takes rank
    // and suit straight from the id.
    if (id < 0 || id >= kCardsPerDeck) return ThreeCardStrengthOfMasks(ids);
  }
  // Three cards of one deck: the ranks from the top, with two swaps and a third.
  int high = RankNumberOfId(ids[0]);
  int middle = RankNumberOfId(ids[1]);
  int low = RankNumberOfId(ids[2]);
  // Ranks 5, 9, 13 need all three swaps: 9, 5, 13, then 9, 13, 5, then 13, 9, 5.
  if (high < middle) std::swap(high, middle);
  if (middle < low) std::swap(middle, low);
  if (high < middle) std::swap(high, middle);
  const auto shifted = [](int value, int ranks) { return value << kThreeCardValueShift | ranks; };
  // In sorted order equal ends mean three equal ranks. This must come before the pair tests, which
  // such a hand would also pass.
  if (high == low) return shifted(THREE_OF_KIND_RANK + high, 0);
  if (high == middle) return shifted(ONE_PAIR_RANK + high, 1 << low);
  if (middle == low) return shifted(ONE_PAIR_RANK + middle, 1 << high);
  const bool flush = ids[0] % 4 == ids[1] % 4 && ids[1] % 4 == ids[2] % 4;
  // The ace sorts high, so A-2-3 arrives as ace, 3, 2 and fails the distance test below. It takes
  // 3 as its top and scores 503, under 2-3-4 at 504.
  const bool wheel = high == CardRankNumber::Ace && middle == 3 && low == 2;
  // A distance of 2 proves a run only because hands with equal ranks have already returned.
  const int straightTop = high - low == 2 ? high : (wheel ? middle : 0);
  const int ranks = 1 << high | 1 << middle | 1 << low;
  if (flush && straightTop == CardRankNumber::Ace) return shifted(ROYAL_FLUSH_RANK + CardRankNumber::Ace, 0);
  if (flush && straightTop != 0) return shifted(STRAIGHT_FLUSH_RANK + straightTop, ranks);
  if (flush) return shifted(FLUSH_RANK + high, ranks);
  if (straightTop != 0) return shifted(STRAIGHT_RANK + straightTop, ranks);
  return shifted(HIGH_CARD_RANK + high, ranks);
}

}  // namespace cards

namespace ThreeCardPokerHandRanker {

CardHand& CalculateHandRank(CardHand& originHand) {
  cards::RankMasks masks;
  for (const Card& card : originHand.listCard) masks.Add(card.ID());
  originHand.handRank = cards::ScoreThreeCardScale(masks);
  return originHand;
}

std::vector<Card> GetHighestCards(const std::vector<Card>& handCards, const CardHand& rank) {
  const int category = CardHandRank::Category(rank.handRank);
  // The three-card categories that light part of the hand read as their five-card namesakes.
  switch (category) {
    case ThreeCardHandRank::HIGH_CARD_RANK:
    case ThreeCardHandRank::ONE_PAIR_RANK: return CardHandRanker::GetHighestCards(handCards, rank);
    case ThreeCardHandRank::THREE_OF_KIND_RANK: {
      CardHand asFive = rank;
      // The remainder keeps the top rank, as 713 % 100 = 13, and only the category is replaced.
      // The change is made on a copy, so the caller's rank stays as it was.
      asFive.handRank = CardHandRank::THREE_OF_KIND_RANK + rank.handRank % 100;
      return CardHandRanker::GetHighestCards(handCards, asFive);
    }
    default: return handCards;
  }
}

}  // namespace ThreeCardPokerHandRanker

}  // namespace baize
