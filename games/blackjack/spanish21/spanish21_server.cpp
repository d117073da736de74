/*
 * Defines where Spanish 21 departs from the default blackjack rules and what its 21s pay.
 * Spanish21Rules gathers the switches, the side bets and PayTwentyOne into one shared object,
 * which the server is constructed with. The pay functions take the hand to be a 21 already: they
 * look at card count, ranks and suits and never add up points.
 */
#include "games/blackjack/spanish21/spanish21_server.h"

#include <algorithm>
#include <array>

#include "games/blackjack/blackjack_side_bet_rules.h"

namespace baize {

namespace {

constexpr int kSeven = 6;  // rank index
constexpr int kSpades = 0;

// Four consecutive numbers share a rank: cards 24 to 27 are the sevens, and 24 % 4 = 0 makes 24
// the spade.
int Rank(int card) { return card / 4; }
int Suit(int card) { return card % 4; }

// Sorting makes the order of the draw irrelevant: ranks 7, 5, 6 become 5, 6, 7 and match 6-7-8.
bool IsSixSevenEightOrSevens(std::span<const int> cards) {
  if (cards.size() != 3) return false;
  std::array<int, 3> ranks = {Rank(cards[0]), Rank(cards[1]), Rank(cards[2])};
  std::ranges::sort(ranks);
  return ranks == std::array<int, 3>{kSeven - 1, kSeven, kSeven + 1} ||
         ranks == std::array<int, 3>{kSeven, kSeven, kSeven};
}

BlackjackTwentyOneWin PayTwentyOne(const BlackjackTwentyOneHand& hand) {
  // A doubled 21 is paid even money on the doubled stake, without a bonus.
  if (hand.doubled) return {.win = hand.stake, .superBonus = 0};
  // Only the dealt pot can earn the super bonus, so a split hand gets the factor alone.
  return {.win = hand.stake * GetMultiFactorOf21(hand.cards),
          .superBonus = hand.dealtPot ? GetSuperBonus(hand.stake, hand.cards, hand.upCard) : Money(0)};
}

}  // namespace

Money GetMultiFactorOf21(std::span<const int> cards) {
  const Money oneAndHalf = Money(3) / 2;
  if (cards.size() >= 7) return 3;
  if (cards.size() == 6) return 2;
  if (cards.size() == 5) return oneAndHalf;
  if (!IsSixSevenEightOrSevens(cards)) return 1;
  const bool oneSuit = Suit(cards[0]) == Suit(cards[1]) && Suit(cards[1]) == Suit(cards[2]);
  if (!oneSuit) return oneAndHalf;
  return Suit(cards[0]) == kSpades ? 3 : 2;
}

Money GetSuperBonus(const Money& stake, std::span<const int> cards, int upCard) {
  const bool threeSevens =
      cards.size() == 3 && std::ranges::all_of(cards, [](int card) { return Rank(card) == kSeven; });
  if (!threeSevens || Rank(upCard) != kSeven) return 0;
  const Money prize = stake < 25 ? 1000 : 5000;
  // A stake of 499 gives 4990, below 5000, and gets the flat 5000; 500 gives 5000, not below it,
  // and gets 500000.
  return stake * 10 < prize ? prize : stake * 1000;
}

const BlackjackRules& Spanish21Rules() {
  static const BlackjackRules rules = [] {
    BlackjackRules spanish;
    spanish.noTens = true;
    spanish.dealerFirst = true;
    spanish.hitEndsAt21 = true;
    // Pots 0 to 2 may split, which fills the felt's seven pots; the last four cannot split again.
    spanish.lastSplittablePot = 2;
    spanish.splitAcesOneCard = false;
    spanish.surrender = BlackjackSurrenderRule::AnyTime;
    spanish.surrenderRoundsUp = false;
    spanish.naturalTiePushes = false;
    spanish.twentyOnePay = PayTwentyOne;
    spanish.sideBets = {MatchTheDealerBet, TwentyOnePlusThreeBet};
    spanish.refillBetTimes = 2;
    spanish.refillAdsTimes = 2;
    spanish.refillAddsSideStakes = false;
    return spanish;
  }();
  return rules;
}

}  // namespace baize
