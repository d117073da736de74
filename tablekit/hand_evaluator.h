// HandEvaluator: the poker rankings and card-list searches that the higher-hand offer asks of the
// cards layer. app/ connects the cards layer's rankers here.
//
// Cards are card ids 0..51: rank index id / 4 (0 ace .. 12 king), suit id % 4.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "shell/poker_hand_type.h"

namespace baize {

// For each better hand, the cards left that would make it, in the order they were found.
using HigherHands = std::vector<std::pair<PokerHandType, std::vector<int>>>;

class HandEvaluator {
 public:
  virtual ~HandEvaluator() = default;

  // The poker hand value of the cards: the category's base (pair 100 ... straight flush 800)
  // plus a rank number; higher is better.
  virtual int CalculateHandRankFromListCardID(std::span<const int> cards) const = 0;
  // By rank number, the ace high.
  virtual void SortHandRank(std::vector<int>& cards) const = 0;
  // Whether more cards could still make a hand above a straight.
  virtual bool CanHaveHigherRankThanStraight(std::span<const int> cards) const = 0;
  virtual bool CanHaveHigherFlush(std::span<const int> cards) const = 0;
  // Per suit, the flush type and the cards left of that suit that complete it.
  virtual HigherHands GetListHigherFlush(std::span<const int> cards, std::span<const int> cardsLeft) const = 0;
  // Per rank that would fill the house, the cards left of that rank; empty when none would.
  virtual std::vector<std::pair<int, std::vector<int>>> GetListHigherFullHouse(
      std::span<const int> cards, std::span<const int> cardsLeft) const = 0;
  // The cards left that would make four of a kind.
  virtual std::vector<int> GetListHigherFourOfKind(std::span<const int> cards,
                                                   std::span<const int> cardsLeft) const = 0;
};

}  // namespace baize
