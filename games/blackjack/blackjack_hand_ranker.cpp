/*
 * Scores a list of cards and compares two scores. Evaluate does the counting; CalculateRank and
 * GetHandInfo wrap its value with a copy of the cards, and both CompareHand overloads end in the
 * one that takes values. No state is kept between calls.
 */
#include "games/blackjack/blackjack_hand_ranker.h"

#include <algorithm>

namespace baize::BlackjackHandRanker {

namespace {

constexpr int kBlackjack = 21;
constexpr int kAceBonus = 10;
constexpr int kLicenseFrom = 16;

BJHandRank ClassOf(int point) {
  // 22 and up is Burst, 16 to 21 is License, and anything lower is none.
  if (point > kBlackjack) return BJHandRank::Burst;
  return point >= kLicenseFrom ? BJHandRank::License : BJHandRank::none;
}

}  // namespace

bool IsPairAce(std::span<const int> cards) { return cards.size() == 2 && IsAceCard(cards[0]) && IsAceCard(cards[1]); }

bool IsHaveAce(std::span<const int> cards) { return std::ranges::any_of(cards, IsAceCard); }

int CountAce(std::span<const int> cards) { return static_cast<int>(std::ranges::count_if(cards, IsAceCard)); }

BlackjackHandValue Evaluate(std::span<const int> cards, bool isSplitHand) {
  int low = 0;
  bool ace = false;
  for (const int card : cards) {
    low += GetPointOfCard(card);
    ace = ace || IsAceCard(card);
  }
  BlackjackHandValue value;
  // One ace at most counts 11, as two would make 22. A-A-5 has a low sum of 7 and becomes a soft
  // 17; A-6-10 is already 17 low, and 27 would bust, so it stays hard.
  value.isSoft = ace && low + kAceBonus <= kBlackjack;
  value.point = value.isSoft ? low + kAceBonus : low;
  value.isBlackjack = !isSplitHand && cards.size() == 2 && value.point == kBlackjack;
  value.HandRank = ClassOf(value.point);
  // A pair of aces has always been classed a standing hand, although it counts 12.
  if (IsPairAce(cards)) value.HandRank = BJHandRank::License;
  return value;
}

BlackjackHandRank GetHandInfo(std::span<const int> cards) { return CalculateRank(cards, false); }

BlackjackHandRank CalculateRank(std::span<const int> cards, bool isSplitCard) {
  const BlackjackHandValue value = Evaluate(cards, isSplitCard);
  return {.Cards = std::vector<int>(cards.begin(), cards.end()),
          .point = value.point,
          .isBlackjack = value.isBlackjack,
          .HandRank = value.HandRank};
}

bool IsSoft17(std::span<const int> cards) {
  const BlackjackHandValue value = Evaluate(cards);
  return value.point == 17 && value.isSoft;
}

BlackjackResult CompareHand(const BlackjackHandRank& hand0, const BlackjackHandRank& hand1) {
  // Only the total and the blackjack flag are carried over. HandRank keeps its default here, so
  // IsBust would answer false, and the comparison has to test the points themselves.
  return CompareHand(BlackjackHandValue{.point = hand0.point, .isBlackjack = hand0.isBlackjack},
                     BlackjackHandValue{.point = hand1.point, .isBlackjack = hand1.isBlackjack});
}

BlackjackResult CompareHand(const BlackjackHandValue& hand0, const BlackjackHandValue& hand1) {
  // Blackjacks are settled before totals, so a natural beats a three-card 21 although both count
  // 21.
  if (hand0.isBlackjack) return hand1.isBlackjack ? BlackjackResult::DRAW : BlackjackResult::WIN;
  if (hand1.isBlackjack) return BlackjackResult::LOSE;
  if (hand0.point > kBlackjack) return hand1.point > kBlackjack ? BlackjackResult::DRAW : BlackjackResult::LOSE;
  if (hand1.point > kBlackjack || hand1.point < hand0.point) return BlackjackResult::WIN;
  return hand0.point == hand1.point ? BlackjackResult::DRAW : BlackjackResult::LOSE;
}

}  // namespace baize::BlackjackHandRanker
