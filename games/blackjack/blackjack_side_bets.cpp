/*
 * Classifies dealt cards for Match the Dealer, 21+3 and the ace jackpot, and turns the classes
 * into pays. Card numbers are split into rank and suit, the hand gets a class, and a pay table
 * gives the factor for it, 0 when the class has no row. The two bet functions at the end wrap this
 * for the round engine, turning a factor to 1 into a return that includes the stake.
 */
#include "games/blackjack/blackjack_side_bets.h"

#include <algorithm>

#include "games/blackjack/blackjack_hand_ranker.h"

namespace baize {

namespace {

// Four neighbouring numbers share a rank, and the remainder is the suit: card 51 is rank 12, the
// king, in suit 3, hearts; card 0 is an ace.
constexpr int Rank(int card) { return card / 4; }
constexpr int Suit(int card) { return card % 4; }
constexpr bool IsRed(int card) { return Suit(card) >= 2; }  // diamonds 2, hearts 3

constexpr int kKing = 12;
constexpr int kQueen = 11;

bool IsStraight(int card0, int card1, int upCard) {
  std::array<int, 3> ranks = {Rank(card0), Rank(card1), Rank(upCard)};
  // Sorting makes the order of the deal irrelevant: ranks 5, 3, 4 are tested as 3, 4, 5.
  std::ranges::sort(ranks);
  if (ranks[0] + 1 == ranks[1] && ranks[1] + 1 == ranks[2]) return true;
  // The ace is rank 0, so ace, 2, 3 passes the test above, but the high straight sorts to 0, 11,
  // 12 and needs its own. King, ace, 2 sorts to 0, 1, 12 and is no straight.
  return ranks == std::array<int, 3>{0, kQueen, kKing};  // queen, king, ace
}

}  // namespace

BlackjackMatchTheDealerKind GetMatchTheDealerKind(int card0, int card1, int upCard) {
  const bool match0 = Rank(card0) == Rank(upCard);
  const bool match1 = Rank(card1) == Rank(upCard);
  // A suit counts only for a card whose rank matches too. With up card 20, cards 20 and 22 both
  // match in rank but only the first in suit, so suited is 1 and the kind SUITED_NON_SUITED.
  const int suited = (match0 && Suit(card0) == Suit(upCard) ? 1 : 0) + (match1 && Suit(card1) == Suit(upCard) ? 1 : 0);
  if (match0 && match1) {
    if (suited == 2) return BlackjackMatchTheDealerKind::DOUBLE_SUITED;
    return suited == 1 ? BlackjackMatchTheDealerKind::SUITED_NON_SUITED
                       : BlackjackMatchTheDealerKind::DOUBLE_NON_SUITED;
  }
  if (match0 || match1)
    return suited == 1 ? BlackjackMatchTheDealerKind::SUITED : BlackjackMatchTheDealerKind::NON_SUITED;
  return BlackjackMatchTheDealerKind::NONE;
}

int MatchTheDealerFactor(BlackjackMatchTheDealerKind kind) {
  for (const auto& [row, pays] : kMatchTheDealerPays) {
    if (row == kind) return pays;
  }
  return 0;
}

Blackjack213WinType Get213WinType(int card0, int card1, int upCard) {
  const bool suited = Suit(card0) == Suit(card1) && Suit(card1) == Suit(upCard);
  // The order of the tests decides the class: three equal ranks in one suit count as ThreeOfKind,
  // since Flush is left for last.
  if (IsStraight(card0, card1, upCard))
    return suited ? Blackjack213WinType::StraightFlush : Blackjack213WinType::Straight;
  if (Rank(card0) == Rank(card1) && Rank(card1) == Rank(upCard)) return Blackjack213WinType::ThreeOfKind;
  return suited ? Blackjack213WinType::Flush : Blackjack213WinType::Loss;
}

int Blackjack213Factor(Blackjack213WinType type) {
  for (const auto& [row, pays] : k213Pays) {
    if (row == type) return pays;
  }
  return 0;
}

Blackjack213Result Get213Result(int card0, int card1, int upCard, const Money& stake) {
  Blackjack213Result result;
  // A stake below 1 returns the default result without looking at the cards.
  if (stake < 1) return result;
  result.winType = Get213WinType(card0, card1, upCard);
  result.payout = Blackjack213Factor(result.winType);
  // This is the win alone; the stake is not added.
  result.winMoney = stake * result.payout;
  return result;
}

BlackjackJackPot GetJackpotType(std::span<const int> cards) {
  std::array<int, 4> aces{};
  size_t count = 0;
  for (const int card : cards) {
    // The bound keeps a fifth ace from being written past the array; such a hand still counts as
    // four aces.
    if (BlackjackHandRanker::IsAceCard(card) && count < aces.size()) aces[count++] = card;
  }
  if (count == 3) {
    // Only the first three entries are compared, as the fourth is still the zero it was filled
    // with.
    const bool oneSuit = Suit(aces[0]) == Suit(aces[1]) && Suit(aces[1]) == Suit(aces[2]);
    return oneSuit ? BlackjackJackPot::THREE_A_SAME_SUIT : BlackjackJackPot::THREE_A_DIFF_SUIT;
  }
  if (count == 4) {
    // Four aces are judged by colour, not suit: suits 2, 3, 2, 3 are all red and qualify, 0, 1, 2,
    // 3 do not.
    const bool oneColour = std::ranges::all_of(aces, [&](int ace) { return IsRed(ace) == IsRed(aces[0]); });
    return oneColour ? BlackjackJackPot::FOUR_RED_BLACK_A : BlackjackJackPot::FOUR_A_DIFF_SUIT;
  }
  return BlackjackJackPot::NONE;
}

}  // namespace baize

#include "games/blackjack/blackjack_side_bet_rules.h"

namespace baize {

// The first dealt pot must hold at least two cards and the dealer one, as they are read without a
// check.
BlackjackSideBetOutcome MatchTheDealerBet(const BlackjackDealtCards& cards) {
  const BlackjackMatchTheDealerKind kind = GetMatchTheDealerKind(cards.pot0[0], cards.pot0[1], cards.dealer[0]);
  const int factor = MatchTheDealerFactor(kind);
  // A factor of 4 returns 5, the win plus the stake; a factor of 0 returns 0, so the stake is
  // lost. A push, 1, never comes out of this.
  return {.kind = static_cast<int>(kind), .returns = factor > 0 ? factor + 1 : 0};
}

BlackjackSideBetOutcome TwentyOnePlusThreeBet(const BlackjackDealtCards& cards) {
  const Blackjack213WinType type = Get213WinType(cards.pot0[0], cards.pot0[1], cards.dealer[0]);
  const int factor = Blackjack213Factor(type);
  return {.kind = static_cast<int>(type), .returns = factor > 0 ? factor + 1 : 0};
}

}  // namespace baize
