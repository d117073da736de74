/*
 * Ranks the cards of a side bet, looks up the multiple in the pay table the caller passes, and
 * settles the stake. Both bets of a SideBetBook end in SettleSideBet and add to the same totals.
 * The book also keeps the six-card bonus's extra card from call to call, so ResetStartGame must
 * run between hands. Each settling call books money anew; repeating one for the same bet pays or
 * loses it again.
 */
#include "cards/side_bets.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "cards/three_card_hand_ranker.h"
#include "shell/bankroll_ledger.h"

namespace baize {

// Each row pairs a category with its multiple. PayOf searches for an exact key, so the order of
// the rows doesn't matter.
const std::array<std::array<std::pair<int, int>, 8>, 4> kSixCardPayTables = {{
    {{{1900, 10000}, {900, 1000}, {800, 200}, {700, 100}, {600, 20}, {500, 15}, {400, 10}, {300, 7}}},
    {{{1900, 10000}, {900, 2000}, {800, 200}, {700, 50}, {600, 25}, {500, 15}, {400, 10}, {300, 5}}},
    {{{1900, 20000}, {900, 1000}, {800, 200}, {700, 50}, {600, 25}, {500, 15}, {400, 10}, {300, 5}}},
    {{{1900, 10000}, {900, 1000}, {800, 200}, {700, 50}, {600, 25}, {500, 20}, {400, 10}, {300, 5}}},
}};

// On the three-card scale 500 is a straight and 400 a flush, the reverse of the six-card keys
// above.
const std::array<std::array<std::pair<int, int>, 6>, 5> kThreeCardPayTables = {{
    {{{900, 80}, {800, 40}, {700, 25}, {500, 6}, {400, 3}, {100, 1}}},
    {{{900, 50}, {800, 40}, {700, 30}, {500, 6}, {400, 3}, {100, 1}}},
    {{{900, 50}, {800, 40}, {700, 25}, {500, 5}, {400, 4}, {100, 1}}},
    {{{900, 200}, {800, 40}, {700, 30}, {500, 6}, {400, 3}, {100, 1}}},
    {{{900, 100}, {800, 50}, {700, 30}, {500, 6}, {400, 3}, {100, 1}}},
}};

// With the first six-card table, 714 becomes key 700 and pays 100, while 214 becomes 200, finds no
// row and gives 0, which SettleSideBet takes as a loss.
int PayOf(PayTable table, int handValue) {
  const int key = CardUtils::GetBareRank(handValue);
  const auto at = std::find_if(table.begin(), table.end(), [key](const auto& row) { return row.first == key; });
  return at != table.end() ? at->second : 0;
}

// A stake of 10 at multiple 7 gives winMoney 80, the stake included. A loss is only recorded; no
// chips move here. The stake isn't checked, so callers turn away zero and negative ones first.
SideBetMoney SettleSideBet(const Money& stake, int multiple, SideBetTotals& totals) {
  SideBetMoney money;
  if (multiple >= 1) {
    money.winMoney = stake + stake * Money(multiple);
    totals.winMoney += money.winMoney;
    Utility::MoveChips(ChipFlow::Payout, money.winMoney);
  } else {
    money.loseMoney = stake;
    totals.loseMoney += stake;
  }
  return money;
}

CardHand GetSixCardBonusHandRank(std::span<const int> listCard) {
  CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(listCard);
  // Only a royal can grow into the super royal. The empty check also guards the front() call
  // below.
  if (hand.handRank < CardHandRank::ROYAL_FLUSH_RANK || hand.listCard.empty()) return hand;
  std::vector<int> unused(listCard.begin(), listCard.end());
  for (const Card& card : hand.listCard) {
    // One copy is erased per card used, so a second copy of the same id remains among the unused.
    if (auto at = std::find(unused.begin(), unused.end(), card.ID()); at != unused.end()) unused.erase(at);
  }
  if (!unused.empty() && RankNumberOfId(unused.front()) == CardRankNumber::Nine &&
      CardUtils::GetCardSuit(unused.front()) == hand.listCard.front().Suit()) {
    hand.handRank = CardHandRank::SUPER_ROYAL_FLUSH_RANK;
    hand.listCard.emplace_back(unused.front());
  }
  return hand;
}

// The super royal is tested by its exact value first, since 1900 would also pass the 900 test. The
// steps must run from high to low, and anything under 300, such as a pair, is None.
SixCardBonusWinType GetSixCardBonusWinType(const CardHand& hand) {
  const int v = hand.handRank;
  if (v == CardHandRank::SUPER_ROYAL_FLUSH_RANK) return SixCardBonusWinType::SuperRoyalFlush;
  if (v >= 900) return SixCardBonusWinType::RoyalFlush;
  if (v >= 800) return SixCardBonusWinType::StraightFlush;
  if (v >= 700) return SixCardBonusWinType::FourOfKind;
  if (v >= 600) return SixCardBonusWinType::FullHouse;
  if (v >= 500) return SixCardBonusWinType::Flush;
  if (v >= 400) return SixCardBonusWinType::Straight;
  if (v >= 300) return SixCardBonusWinType::ThreeOfKind;
  return SixCardBonusWinType::None;
}

// The straight is tested before the flush because it has the higher value on this scale.
ThreeCardBonusWinType GetThreeCardBonusWinType(const CardHand& hand) {
  const int v = hand.handRank;
  if (v >= 900) return ThreeCardBonusWinType::MiniRoyal;
  if (v >= 800) return ThreeCardBonusWinType::StraightFlush;
  if (v >= 700) return ThreeCardBonusWinType::ThreeOfKind;
  if (v >= 500) return ThreeCardBonusWinType::Straight;
  if (v >= 400) return ThreeCardBonusWinType::Flush;
  if (v >= 100) return ThreeCardBonusWinType::Pair;
  return ThreeCardBonusWinType::None;
}

void SideBetBook::ResetStartGame() {
  currentSixCardID_ = kEmptyCardSlot;
  totals_ = {};
}

// listCard is a copy, so adding the extra card leaves the caller's list alone.
SixCardBonusResult SideBetBook::GetResultSixCard(std::vector<int> listCard, const Money& betMoney, bool willGetNewCard,
                                                 int drawnCard, PayTable table) {
  SixCardBonusResult result;
  // Returning this early also leaves drawnCard unkept, so a call without a stake doesn't fix the
  // hand's extra card.
  if (betMoney <= Money(0)) return result;
  if (willGetNewCard) {
    // If 17 is drawn on the first call and 30 on the second, both calls rank with 17.
    if (currentSixCardID_ == kEmptyCardSlot) currentSixCardID_ = drawnCard;
    listCard.push_back(currentSixCardID_);
  }
  result.hand = GetSixCardBonusHandRank(listCard);
  result.winType = GetSixCardBonusWinType(result.hand);
  result.payout = PayOf(table, result.hand.handRank);
  // Reports the kept card even when this call didn't add it to the ids.
  result.sixCardId = currentSixCardID_;
  const SideBetMoney money = SettleSideBet(betMoney, result.payout, totals_);
  result.winMoney = money.winMoney;
  result.loseMoney = money.loseMoney;
  return result;
}

ThreeCardBetResult SideBetBook::GetResultThreeCard(std::span<const int> listCard, const Money& betMoney,
                                                   PayTable table) {
  ThreeCardBetResult result;
  if (betMoney <= Money(0)) return result;
  result.hand = CardHand(listCard);
  // Ranks the hand in place; the handRank it leaves is what PayOf reads next.
  ThreeCardPokerHandRanker::CalculateHandRank(result.hand);
  result.payout = PayOf(table, result.hand.handRank);
  const SideBetMoney money = SettleSideBet(betMoney, result.payout, totals_);
  result.winMoney = money.winMoney;
  result.loseMoney = money.loseMoney;
  return result;
}

}  // namespace baize
