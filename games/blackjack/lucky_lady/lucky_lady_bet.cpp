/*
 * Sorts the player's two cards into a class of 20 and looks up what that class pays.
 */
#include "games/blackjack/lucky_lady/lucky_lady_bet.h"

#include "games/blackjack/blackjack_hand_ranker.h"

namespace baize {

namespace {

// By the helpers below, rank 11 (47 / 4) and suit 3 (47 % 4).
constexpr int kQueenOfHearts = 47;

constexpr int Rank(int card) { return card / 4; }
constexpr int Suit(int card) { return card % 4; }

}  // namespace

LuckyLadyWinType GetLuckyLadyWinType(int card0, int card1, bool dealerBlackjack) {
  if (BlackjackHandRanker::GetPointOfCard(card0) != 10 || BlackjackHandRanker::GetPointOfCard(card1) != 10) {
    return LuckyLadyWinType::NONE;
  }
  // Tested first, since two queens of hearts would also pass as a matched 20.
  if (card0 == kQueenOfHearts && card1 == kQueenOfHearts) {
    return dealerBlackjack ? LuckyLadyWinType::Q_HEART_DEALER_BJ : LuckyLadyWinType::Q_HEART;
  }
  // Suit goes before rank: two kings of different suits are only an unsuited 20, while a king and
  // a queen of one suit make a suited 20.
  if (Suit(card0) != Suit(card1)) return LuckyLadyWinType::UNSUITED_20;
  return Rank(card0) == Rank(card1) ? LuckyLadyWinType::MATCH_20 : LuckyLadyWinType::SUITED_20;
}

BlackjackSideBetOutcome LuckyLadyBet(const BlackjackDealtCards& cards) {
  const bool dealerBlackjack = BlackjackHandRanker::Evaluate(cards.dealer).isBlackjack;
  const LuckyLadyWinType type = GetLuckyLadyWinType(cards.pot0[0], cards.pot0[1], dealerBlackjack);
  // The type is the index, so the enum and kLuckyLadyPays must keep one order. A matched 20 pays
  // 19 and returns 20; NONE must return 0, as 0 + 1 would give the stake back.
  const int pays = kLuckyLadyPays[static_cast<size_t>(type)];
  return {.kind = static_cast<int>(type), .returns = pays > 0 ? pays + 1 : 0};
}

}  // namespace baize
