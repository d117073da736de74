/*
 * Reduces a hand to points and a class, then lets the class lead wherever hands are compared or
 * paid. Evaluate makes one pass that counts the aces and sums the other cards, hands short ace
 * hands to ValueWithAce, and counts the rest with aces as one. CompareHand and GetMultiplier work
 * from that result and never look at the cards again.
 */
#include "games/blackjack/ban_luck/ban_luck_hand_ranker.h"

#include <algorithm>
#include <vector>

namespace baize::BanLuckHandRanker {

namespace {

constexpr int k21 = 21;
constexpr int kLicenseFrom = 16;
constexpr int kFreeHand = 15;
constexpr int kAceHigh = 11;
// Up to three cards an ace may count high.
constexpr int kAceHighUpTo = 3;

// One to three cards holding an ace: two cards make the specials; otherwise the aces take the
// highest count that stays within 21, one ace at a time.
BanLuckHandValue ValueWithAce(int cards, int aces, int others) {
  if (cards == 1) return {kAceHigh, BLHandRank::none};
  if (cards == 2) {
    if (aces == 2) return {k21, BLHandRank::BanBan};
    if (others == 10) return {k21, BLHandRank::BanLuck};
    return {kAceHigh + others, CheckLicense(kAceHigh + others)};
  }
  if (aces == 3) return {kAceHigh + 2, BLHandRank::none};
  // 11 + the rest, then 10 + the rest, then the aces all low.
  const int high = kAceHigh + (aces - 1) + others;
  // Ace, 5 and 6 give 22, so the ace drops to 10 and the hand is 21. Ace, 9 and a ten-value card
  // give 30, then 29, so the ace falls to one and the hand is 20.
  int point = high <= k21 ? high : high - 1 <= k21 ? high - 1 : aces + others;
  return {point, CheckLicense(point)};
}

}  // namespace

bool IsHaveAce(std::span<const int> cards) { return std::ranges::any_of(cards, IsAceCard); }

BLHandRank CheckLicense(int point) {
  if (point >= kLicenseFrom && point <= k21) return BLHandRank::License;
  return point == kFreeHand ? BLHandRank::FreeHand : BLHandRank::none;
}

BanLuckHandValue Evaluate(std::span<const int> cards) {
  int aces = 0;
  int others = 0;
  for (const int card : cards) {
    if (IsAceCard(card)) {
      ++aces;
    } else {
      others += GetPointOfCard(card);
    }
  }
  const int count = static_cast<int>(cards.size());
  if (aces > 0 && count <= kAceHighUpTo) return ValueWithAce(count, aces, others);
  const int point = aces + others;
  // Bust is tested before the card count, so five cards over 21 are no Five Dragon, while five
  // cards making 15 are one and not a Free Hand.
  if (point > k21) return {point, BLHandRank::Bust};
  if (count == kMostCards) return {point, BLHandRank::FiveDragon};
  return {point, CheckLicense(point)};
}

BanLuckHandInfo GetHandInfo(std::span<const int> cards) {
  const BanLuckHandValue value = Evaluate(cards);
  return {.Cards = std::vector<int>(cards.begin(), cards.end()),
          .point = value.point,
          .isBlackjack = false,
          .HandRank = value.HandRank};
}

BanLuckHandCompareResult CompareHand(const BanLuckHandValue& first, const BanLuckHandValue& second) {
  using R = BanLuckHandCompareResult;
  // The enumerators of BLHandRank have to stay declared from weakest to strongest, because their
  // order decides here.
  if (first.HandRank != second.HandRank) return first.HandRank > second.HandRank ? R::WIN : R::LOSE;
  if (first.HandRank == BLHandRank::FiveDragon || first.HandRank == BLHandRank::Bust) return R::DRAW;
  if (first.point == second.point) return R::DRAW;
  return first.point > second.point ? R::WIN : R::LOSE;
}

BanLuckHandCompareResult CompareHand(const BanLuckHandInfo& first, const BanLuckHandInfo& second) {
  return CompareHand(BanLuckHandValue{first.point, first.HandRank}, BanLuckHandValue{second.point, second.HandRank});
}

int GetMultiplier(const BanLuckHandValue& hand) {
  switch (hand.HandRank) {
    case BLHandRank::BanBan: return 3;
    case BLHandRank::BanLuck: return 2;
    case BLHandRank::FiveDragon: return hand.point == k21 ? 3 : 2;
    default: return 1;
  }
}

}  // namespace baize::BanLuckHandRanker
