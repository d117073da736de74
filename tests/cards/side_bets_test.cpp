/*
 * Checks the six-card and three-card side bets in two ways. The first two tests run over whole
 * decks of combinations and add up what each pay table returns, so a change to a ranker or a table
 * shifts an exact total. The others settle single bets through a SideBetBook and follow the money
 * into the result, the book's totals, the bankroll and the ledger. The book keeps its sixth card
 * and totals until ResetStartGame.
 */
#include "cards/side_bets.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/three_card_hand_ranker.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using Cards = std::vector<int>;

using testing::C;

// What staking 1 on a hand of this value returns under the table: stake and win, or nothing.
long Returned(PayTable table, int value) {
  // PayOf gives odds to one, and anything below 1 counts as a loss. Odds of 15 return 16: the win
  // and the stake.
  const int pay = PayOf(table, value);
  return pay >= 1 ? 1 + pay : 0;
}

TEST(SideBets, AllSixCardHandsFromTheSuperRoyalDownAndWhatEachTablePays) {
  std::map<int, long> counts;
  std::array<long, 4> returned = {};
  testing::ForEachHand<6>([&](std::span<const int> hand) {
    int value = CardHandRanker::BestValue(hand);
    // Only royals are ranked again, to tell the super royal, 1900, from the plain one, 900.
    if (value >= CardHandRank::ROYAL_FLUSH_RANK) value = GetSixCardBonusHandRank(hand).handRank;
    // Values below 900 are grouped by their hundred, so 714 counts under 700. From 900 up the
    // value is kept whole, which keeps 900 and 1900 apart. Hands under 300 are not counted but
    // still go through the tables below.
    if (value >= 300) ++counts[value >= 900 ? value : value / 100 * 100];
    for (size_t t = 0; t < kSixCardPayTables.size(); ++t) returned[t] += Returned(kSixCardPayTables[t], value);
  });
  // The top rows can be checked by hand: each of the 4 royals goes with any of 47 other cards, 188
  // hands in all. In 4 of them the sixth card is the suited nine, which leaves 184.
  EXPECT_EQ(counts, (std::map<int, long>{{1900, 4},
                                         {900, 184},
                                         {800, 1656},
                                         {700, 14664},
                                         {600, 165984},
                                         {500, 205792},
                                         {400, 361620},
                                         {300, 732160}}));
  // There are 20,358,520 six-card hands, so the first table returns 18,651,544 of that many
  // stakes, about 91.6 percent.
  EXPECT_EQ(returned, (std::array<long, 4>{18651544, 17467944, 17323944, 18312904}));
}

TEST(SideBets, WhatEachThreeCardTablePaysOverAllHands) {
  std::array<long, 5> returned = {};
  testing::ForEachHand<3>([&](std::span<const int> ids) {
    CardHand hand(ids);
    const int value = ThreeCardPokerHandRanker::CalculateHandRank(hand).handRank;
    for (size_t t = 0; t < kThreeCardPayTables.size(); ++t) returned[t] += Returned(kThreeCardPayTables[t], value);
  });
  // Out of 22,100 three-card hands, the first table gives back about 92.3 percent of the stakes
  // and the last about 95.8.
  EXPECT_EQ(returned, (std::array<long, 5>{20392, 20532, 20648, 21132, 21172}));
}

// Members are built in order, so the world is there before the book and outlives it. Tests compare
// the bankroll with a reading taken first, so they don't depend on the opening sum.
struct Bet : ::testing::Test {
  Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  testing::TestWorld world;
  SideBetBook book;
};

TEST_F(Bet, TheSixCardBonusPaysStakeAndWinIntoTheBankrollAtOnce) {
  const PayTable table2 = kSixCardPayTables[2];
  const Cards flush = {C(2, 'h'), C(7, 'h'), C(9, 'h'), C(12, 'h'), C(4, 'c')};
  const Money before = Bankroll();
  // The fifth heart is the extra card; the four of clubs drops out. At 15 to 1 a stake of 10 wins
  // 150, and winMoney adds the stake for 160. The bankroll rises by all 160, so this call does not
  // take the stake out.
  SixCardBonusResult won = book.GetResultSixCard(flush, 10, true, C(5, 'h'), table2);
  EXPECT_EQ(won.payout, 15);
  EXPECT_EQ(won.winMoney, Money(160));
  EXPECT_EQ(won.winType, SixCardBonusWinType::Flush);
  EXPECT_EQ(won.sixCardId, C(5, 'h'));
  EXPECT_EQ(Bankroll(), before + 160);
  EXPECT_EQ(book.Totals().winMoney, Money(160));

  // The extra card is drawn once a hand: a second call uses it again.
  SixCardBonusResult again = book.GetResultSixCard(flush, 10, true, C(6, 's'), table2);
  EXPECT_EQ(again.sixCardId, C(5, 'h'));
  EXPECT_EQ(Bankroll(), before + 320);
  EXPECT_EQ(BankrollLedger::Get().payouts, Money(320)) << "a side win is on the books";

  // Clears the totals and the kept sixth card, so the next call takes the card it is given.
  book.ResetStartGame();
  const Cards twoPair = {C(2, 'h'), C(2, 's'), C(9, 'h'), C(9, 'd'), C(4, 'c')};
  SixCardBonusResult lost = book.GetResultSixCard(twoPair, 10, true, C(5, 'h'), table2);
  EXPECT_EQ(lost.payout, 0);
  EXPECT_EQ(lost.loseMoney, Money(10));
  EXPECT_EQ(lost.winType, SixCardBonusWinType::None);
  // A lost bet leaves the bankroll alone; the loss shows only in the result and the totals.
  EXPECT_EQ(Bankroll(), before + 320);
  EXPECT_EQ(book.Totals().loseMoney, Money(10));
  EXPECT_EQ(book.Totals().winMoney, Money(0));
}

TEST_F(Bet, NoStakeSettlesNothingAndReadsAsNoHand) {
  const Money before = Bankroll();
  // These six cards would make the super royal, so only the zero stake can explain the empty
  // result. The sixth card is not kept either: its id stays -1.
  const SixCardBonusResult none = book.GetResultSixCard({C(10, 'h'), C(11, 'h'), C(12, 'h'), C(13, 'h'), C(14, 'h')}, 0,
                                                        true, C(9, 'h'), kSixCardPayTables[2]);
  EXPECT_EQ(none.winType, SixCardBonusWinType::None);
  EXPECT_EQ(none.sixCardId, -1);
  EXPECT_EQ(none.payout, 0);
  EXPECT_EQ(book.CurrentSixCardID(), -1);
  EXPECT_EQ(Bankroll(), before);
  EXPECT_EQ(book.Totals().winMoney, Money(0));
  EXPECT_EQ(book.Totals().loseMoney, Money(0));
  // The same pair wins at this table when there is a stake, as the three-card test below shows.
  EXPECT_EQ(book.GetResultThreeCard(Cards{C(2, 'h'), C(2, 's'), C(9, 'h')}, 0, kThreeCardPayTables[0]).payout, 0);
  EXPECT_EQ(Bankroll(), before);
}

TEST_F(Bet, NineToAceOfOneSuitIsTheSuperRoyal) {
  const Cards royal = {C(10, 'h'), C(11, 'h'), C(12, 'h'), C(13, 'h'), C(14, 'h')};
  struct Case {
    int sixth;
    int value;
    SixCardBonusWinType type;
    int returned;
  };
  // For a stake of 10, 200010 is 20,000 to 1 plus the stake, and 10010 is 1,000 to 1 plus the
  // stake. A nine of another suit or a second king leaves the plain royal.
  for (const Case c : {Case{C(9, 'h'), 1900, SixCardBonusWinType::SuperRoyalFlush, 200010},
                       Case{C(9, 's'), 900, SixCardBonusWinType::RoyalFlush, 10010},
                       Case{C(13, 'd'), 900, SixCardBonusWinType::RoyalFlush, 10010}}) {
    // Without the reset the nine of hearts from the first case would be used again, and each case
    // would be a super royal.
    book.ResetStartGame();
    const SixCardBonusResult result = book.GetResultSixCard(royal, 10, true, c.sixth, kSixCardPayTables[2]);
    EXPECT_EQ(result.hand.handRank, c.value);
    EXPECT_EQ(result.winType, c.type);
    EXPECT_EQ(result.winMoney, Money(c.returned));
    // The super royal needs all six cards, so its hand lists six; the plain royal lists its best
    // five.
    EXPECT_EQ(result.hand.listCard.size(), c.value == 1900 ? 6U : 5U);
  }
}

TEST_F(Bet, TheThreeCardBonusPaysOnTheThreeCardScale) {
  const Money before = Bankroll();
  // A stake of 2.5 checks that fractions survive: a pair pays even money, 2.5 and 2.5 making 5.
  const Money stake = Money(25) / Money(10);
  const ThreeCardBetResult pair =
      book.GetResultThreeCard(Cards{C(2, 'h'), C(2, 's'), C(9, 'h')}, stake, kThreeCardPayTables[0]);
  EXPECT_EQ(pair.winMoney, Money(5));
  EXPECT_EQ(Bankroll(), before + 5);
  // Given out of order on purpose: the rank comes from the set of cards. The value 914 is the 900
  // class plus 14 for the ace.
  const ThreeCardBetResult miniRoyal =
      book.GetResultThreeCard(Cards{C(14, 'h'), C(12, 'h'), C(13, 'h')}, 1, kThreeCardPayTables[0]);
  EXPECT_EQ(miniRoyal.hand.handRank, 914);
  EXPECT_EQ(miniRoyal.payout, 80);
  EXPECT_EQ(GetThreeCardBonusWinType(miniRoyal.hand), ThreeCardBonusWinType::MiniRoyal);
  const ThreeCardBetResult high =
      book.GetResultThreeCard(Cards{C(14, 'h'), C(12, 'd'), C(3, 'h')}, 1, kThreeCardPayTables[0]);
  EXPECT_EQ(high.payout, 0);
  EXPECT_EQ(high.loseMoney, Money(1));
  EXPECT_EQ(GetThreeCardBonusWinType(high.hand), ThreeCardBonusWinType::None);
}

}  // namespace
}  // namespace baize
