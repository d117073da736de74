// BlackjackHandRanker: the one blackjack hand evaluator. A card's point is its rank (ace 1, faces
// 10); a hand counts its low sum, plus 10 when it holds an ace and that stays within 21. Every
// blackjack table decides its pots with CompareHand.
//
// Evaluate allocates nothing and is what the round engine uses; GetHandInfo builds the record with
// a copy of the cards that response records carry.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tablekit/family_hand_values.h"

namespace baize {

// Always from the first hand's side.
enum class BlackjackResult : int32_t { DRAW = 0, WIN = 1, LOSE = 2 };

// What a hand counts, without the cards.
struct BlackjackHandValue {
  int point = 0;
  bool isBlackjack = false;
  bool isSoft = false;  // an ace counts 11
  BJHandRank HandRank = BJHandRank::none;

  bool IsBust() const { return HandRank == BJHandRank::Burst; }
};

namespace BlackjackHandRanker {

constexpr bool IsAceCard(int card) { return card >= 0 && card < 4; }
// Ace 1, two to nine their pips, ten and faces 10.
constexpr int GetPointOfCard(int card) { return card < 40 ? card / 4 + 1 : 10; }
bool IsPairAce(std::span<const int> cards);
bool IsHaveAce(std::span<const int> cards);
int CountAce(std::span<const int> cards);

// A split hand's two-card 21 is a plain 21, not a blackjack.
BlackjackHandValue Evaluate(std::span<const int> cards, bool isSplitHand = false);
BlackjackHandRank GetHandInfo(std::span<const int> cards);
// GetHandInfo, with a split hand's blackjack made a plain 21.
BlackjackHandRank CalculateRank(std::span<const int> cards, bool isSplitCard);
// 17 with an ace counted 11: A-6 and A-A-5, not A-6-10.
bool IsSoft17(std::span<const int> cards);

// Blackjack beats everything else and ties a blackjack; a bust first hand loses unless both bust;
// otherwise a bust second hand or a lower total loses to the first.
BlackjackResult CompareHand(const BlackjackHandRank& hand0, const BlackjackHandRank& hand1);
BlackjackResult CompareHand(const BlackjackHandValue& hand0, const BlackjackHandValue& hand1);

}  // namespace BlackjackHandRanker

}  // namespace baize
