// BanLuckHandRanker: how a Ban Luck hand is valued, classed and compared. Cards are worth their
// blackjack points; a hand of up to three cards with an ace counts the ace high where it fits,
// which is how two cards make Ban-Ban (two aces) or Ban-Luck (an ace and a ten-value card); four
// or five cards count every ace as one. Five cards within 21 are a Five Dragon. Evaluate allocates
// nothing and is what the server's draws use; GetHandInfo makes the record the answers carry.
#pragma once

#include <span>

#include "games/blackjack/ban_luck/ban_luck_records.h"
#include "games/blackjack/blackjack_hand_ranker.h"
#include "tablekit/family_hand_values.h"

namespace baize {

// What a hand counts, without the cards.
struct BanLuckHandValue {
  int point = 0;
  BLHandRank HandRank = BLHandRank::none;
};

namespace BanLuckHandRanker {

using BlackjackHandRanker::GetPointOfCard;
using BlackjackHandRanker::IsAceCard;

inline constexpr int kMostCards = 5;

bool IsHaveAce(std::span<const int> cards);
BanLuckHandValue Evaluate(std::span<const int> cards);
BanLuckHandInfo GetHandInfo(std::span<const int> cards);
// From the points alone: 16 to 21 License, 15 FreeHand, anything else none.
BLHandRank CheckLicense(int point);

// The higher class wins; within a class the higher point, except that two Five Dragons and two
// busts always draw.
BanLuckHandCompareResult CompareHand(const BanLuckHandInfo& first, const BanLuckHandInfo& second);
BanLuckHandCompareResult CompareHand(const BanLuckHandValue& first, const BanLuckHandValue& second);

// The stakes a hand's settlement is worth: Ban-Ban 3, Ban-Luck 2, Five Dragon 2 (3 at 21), else 1.
int GetMultiplier(const BanLuckHandValue& hand);
inline int GetMultiplier(const BanLuckHandInfo& hand) { return GetMultiplier({hand.point, hand.HandRank}); }

}  // namespace BanLuckHandRanker

}  // namespace baize
