/*
 * Checks the two side bets and the ace jackpot as pure functions of card ids, with no table or
 * server. Large sweeps count how often each outcome occurs and compare the totals with figures
 * worked out by hand, while named hands pin single rules that a count could hide. The tests share
 * no state, so their order does not matter.
 */
#include "games/blackjack/blackjack_side_bets.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "tests/cards/card_names.h"

namespace baize {
namespace {

using testing::C;

TEST(BlackjackSideBets, EveryOrderedTripleOfCardsWithRepeats) {
  std::map<int, int> byFactor;
  std::map<Blackjack213WinType, int> byType;
  int triples = 0;
  for (int card0 = 0; card0 < 52; ++card0) {
    // The inner loops restart at 0, so the same card may appear twice or three times, as in a shoe
    // of several decks.
    for (int card1 = 0; card1 < 52; ++card1) {
      for (int up = 0; up < 52; ++up) {
        ++triples;
        ++byFactor[MatchTheDealerFactor(GetMatchTheDealerKind(card0, card1, up))];
        const Blackjack213Result result = Get213Result(card0, card1, up, 10);
        ++byType[result.winType];
        ASSERT_EQ(result.winMoney, Money(10) * result.payout);
      }
    }
  }
  EXPECT_EQ(triples, 140'608);
  // 4 suits x 12 runs (ace low to ace high) x 6 orders = 288.
  EXPECT_EQ(byType[Blackjack213WinType::StraightFlush], 288);
  // 13 ranks x 4 x 4 x 4 suits; three suited cards of one rank count here, not as a flush.
  EXPECT_EQ(byType[Blackjack213WinType::ThreeOfKind], 832);
  EXPECT_EQ(byType[Blackjack213WinType::Straight], 4'320);
  // 4 x 13 x 13 x 13 = 8,788 one-suit triples, less 288 straight flushes and 52 suited threes of a
  // kind.
  EXPECT_EQ(byType[Blackjack213WinType::Flush], 8'448);
  // Each card's match adds up: 9 suited, 4 unsuited. So 18 is 9 + 9, 13 is 9 + 4 and 8 is 4 + 4.
  EXPECT_EQ(byFactor[18], 52);
  EXPECT_EQ(byFactor[13], 312);
  EXPECT_EQ(byFactor[9], 4'992);
  EXPECT_EQ(byFactor[8], 468);
  EXPECT_EQ(byFactor[4], 14'976);
}

TEST(BlackjackSideBets, NamedHands) {
  EXPECT_EQ(GetMatchTheDealerKind(C(7, 's'), C(7, 'h'), C(7, 's')), BlackjackMatchTheDealerKind::SUITED_NON_SUITED);
  // Only the king matches: a ten has the same blackjack value but another rank.
  EXPECT_EQ(GetMatchTheDealerKind(C(10, 'c'), C(13, 'c'), C(13, 'd')), BlackjackMatchTheDealerKind::NON_SUITED);
  struct Case {
    const char* name;
    std::array<int, 3> cards;
    Blackjack213WinType type;
    int payout;
  };
  const Case cases[] = {
      {"suited 5-6-7", {C(5, 'h'), C(6, 'h'), C(7, 'h')}, Blackjack213WinType::StraightFlush, 30},
      {"three nines", {C(9, 'c'), C(9, 'd'), C(9, 's')}, Blackjack213WinType::ThreeOfKind, 20},
      {"ace low", {C(14, 'c'), C(2, 'd'), C(3, 'h')}, Blackjack213WinType::Straight, 10},
      {"ace high", {C(12, 'c'), C(14, 'd'), C(13, 'h')}, Blackjack213WinType::Straight, 10},
      {"no wrap round the ace", {C(13, 'c'), C(14, 'd'), C(2, 'h')}, Blackjack213WinType::Loss, 0},
      {"hearts", {C(2, 'h'), C(8, 'h'), C(13, 'h')}, Blackjack213WinType::Flush, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Blackjack213Result result = Get213Result(c.cards[0], c.cards[1], c.cards[2], 10);
    EXPECT_EQ(result.winType, c.type);
    EXPECT_EQ(result.payout, c.payout);
  }
  // No stake: the record as made, whatever the cards.
  const Blackjack213Result none = Get213Result(C(2, 'h'), C(8, 'h'), C(13, 'h'), Money(1) / 2);
  EXPECT_EQ(none.payout, 0);
  // These hearts make a flush when staked, so winType means nothing here; the zero payout tells.
  EXPECT_EQ(none.winType, Blackjack213WinType::StraightFlush);
  EXPECT_EQ(none.winMoney, 0);
}

TEST(BlackjackSideBets, AceJackpotsByTheFirstFourAces) {
  std::map<BlackjackJackPot, int> threes;
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      // Ids 0 to 3 are the aces; the nine between them must not break the count.
      for (int c = 0; c < 4; ++c) ++threes[GetJackpotType(std::vector<int>{a, C(9, 's'), b, c})];
    }
  }
  EXPECT_EQ(threes[BlackjackJackPot::THREE_A_SAME_SUIT], 4);
  EXPECT_EQ(threes[BlackjackJackPot::THREE_A_DIFF_SUIT], 60);
  std::map<BlackjackJackPot, int> fours;
  // Each i packs four suits, two bits apiece, giving all 256 ordered hands.
  for (int i = 0; i < 256; ++i) ++fours[GetJackpotType(std::vector<int>{i & 3, (i >> 2) & 3, (i >> 4) & 3, i >> 6})];
  // One colour throughout: 2 colours x 2^4 suit choices = 32, four of one suit included.
  EXPECT_EQ(fours[BlackjackJackPot::FOUR_RED_BLACK_A], 32);
  EXPECT_EQ(fours[BlackjackJackPot::FOUR_A_DIFF_SUIT], 224);

  const int spade = C(14, 's');
  EXPECT_EQ(GetJackpotType(std::vector<int>{spade, spade}), BlackjackJackPot::NONE);
  EXPECT_EQ(GetJackpotType(std::vector<int>{spade, spade, spade}), BlackjackJackPot::THREE_A_SAME_SUIT);
  // A fourth ace of another colour turns three suited aces into four unsuited ones.
  EXPECT_EQ(GetJackpotType(std::vector<int>{spade, spade, spade, C(14, 'h')}), BlackjackJackPot::FOUR_A_DIFF_SUIT);
  // A fifth ace is not counted.
  EXPECT_EQ(GetJackpotType(std::vector<int>{spade, spade, C(14, 'c'), spade, C(14, 'h')}),
            BlackjackJackPot::FOUR_RED_BLACK_A);
}

}  // namespace
}  // namespace baize
