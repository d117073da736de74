// Ban Luck through its server alone, on stacked decks: the seats' stakes and draws, the seats
// settled at the deal, the banker's hits and reveals, and every seat booked as it is settled.
#include "games/blackjack/ban_luck/ban_luck_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/ban_luck/ban_luck_deal.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using testing::BanLuckDeal;
using testing::C;
using Cards = std::vector<int>;

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// Plays the banker's side and keeps the latest answer of each kind. A request helper marks the
// bankroll and the books and sends the request; Record checks the answer before the helper
// returns. A test that calls the server directly skips the mark, which suits only requests that
// settle no seat.
struct Table final : BanLuckListener {
  explicit Table(Money bankroll = 10'000) : server(*world, *this) { UserController::GetInstance().BankRoll(bankroll); }

  // Every stake twice the wager unless the deal names them.
  void Stack(BanLuckDeal deal) {
    // An empty list would script no floats and leave the stakes to the source's own draws. With
    // 2.0 a wager of 10 makes each stake 20, the figure the tests divide by.
    if (deal.r.empty()) deal.r.assign(deal.seats.size(), 2.0F);
    auto random = testing::ScriptBanLuckDeal(deal);
    // Borrowed: the world takes the source over on the next line, so the pointer is good only
    // until the next Stack puts in another.
    script = random.get();
    world->SetRandom(std::move(random));
  }
  // Record comes first, as the comma orders it, because the move may empty the results it reads.
  void OnResponse(BanLuckStartGameResponse r) override { Record(r.results), start = std::move(r); }
  void OnResponse(BanLuckHitResponse r) override { Record(r.results), hit = std::move(r); }
  void OnResponse(BanLuckCheckResponse r) override { Record({r.result}), check = std::move(r); }
  void OnResponse(BanLuckCheckAllResponse r) override { Record(r.results), checkAll = std::move(r); }

  // Each answer finds its seats booked already, each its own write: the bankroll moved by
  // minus the seats' money, no more, and the books saw it.
  void Record(const std::vector<BanLuckComResult>& results) {
    ++answers;
    Money settled;
    for (const BanLuckComResult& result : results) {
      settled += result.moneyChanged;
      EXPECT_EQ(result.bankrollChange, -result.moneyChanged);
    }
    // moneyChanged is the seat's side: a seat that wins 20 takes the bankroll from 10,000 to
    // 9,980, and payouts less stakes in the books must fall by the same 20.
    EXPECT_EQ(Bankroll(), before - settled);
    const BankrollLedger& books = BankrollLedger::Get();
    EXPECT_EQ(books.payouts - books.stakes - (booksBefore.payouts - booksBefore.stakes), -settled);
  }
  void Mark() {
    before = Bankroll();
    // A copy, not a reference: the live ledger moves with the booking, and the difference would be
    // nil.
    booksBefore = BankrollLedger::Get();
  }
  void Start(const Money& wager) {
    Mark();
    server.RequestStartGame(wager);
  }
  void Hit() {
    Mark();
    server.RequestHit();
  }
  void Reveal(int seat) {
    Mark();
    server.RequestReveal(seat);
  }
  void RevealAll() {
    Mark();
    server.RevealAll();
  }

  // Declared before the server, which is built on it and must be destroyed first.
  testing::TestWorld world;
  BanLuckServer server;
  testing::ScriptedRandom* script = nullptr;
  int answers = 0;
  Money before;
  BankrollLedger booksBefore;
  // Empty until the first answer of its kind, then kept from round to round, so a test for silence
  // after an earlier answer has to reset it.
  std::optional<BanLuckStartGameResponse> start;
  std::optional<BanLuckHitResponse> hit;
  std::optional<BanLuckCheckResponse> check;
  std::optional<BanLuckCheckAllResponse> checkAll;
};

// Seat by seat: the seat and what it got, in stakes.
std::vector<std::pair<int, int>> Stakes(const std::vector<BanLuckComResult>& results, const Money& stake) {
  std::vector<std::pair<int, int>> out;
  // The cast cuts toward zero, 30 on a stake of 20 reading 1, so this suits only seats that share
  // one stake and settle in whole multiples.
  for (const BanLuckComResult& r : results)
    out.emplace_back(r.comID, static_cast<int>((r.moneyChanged / stake).ToDouble()));
  return out;
}

// No card is in two of these hands, so they can sit in one deal; the script fails a card dealt
// twice.
const Cards k18 = {C(10, 's'), C(8, 's')};
const Cards k17 = {C(10, 'c'), C(7, 'c')};
const Cards k19 = {C(10, 'd'), C(9, 'd')};
const Cards k16 = {C(10, 'h'), C(6, 'h')};
const Cards kFree = {C(8, 'h'), C(7, 'h')};
// Below 15 all the way, so the seat draws on to five cards without a toss: 2, 4, 7, 10, 14.
const Cards kDragon = {C(2, 's'), C(2, 'c'), C(3, 's'), C(3, 'c'), C(4, 's')};  // 14

// At a stake of 20 the three beaten seats lose 40 each and seat 0 wins 40, while the Ban-Luck and
// Free Hand seats stay even: the banker is up 80.
TEST(BanLuckServer, ABankersBanLuckSettlesEverySeatAtTwoStakes) {
  Table table;
  table.Stack(BanLuckDeal{{{C(14, 's'), C(14, 'c')}, {C(14, 'd'), C(12, 'd')}, kFree, k18, k17, k19},
                          {C(14, 'h'), C(13, 'h')}});
  table.Start(10);
  ASSERT_TRUE(table.start);
  EXPECT_TRUE(table.start->isFinish);
  EXPECT_EQ(table.start->userHandInfo.HandRank, BLHandRank::BanLuck);
  // A seat's Ban-Ban beats the banker's Ban-Luck, paid at the banker's two.
  EXPECT_EQ(Stakes(table.start->results, 20),
            (std::vector<std::pair<int, int>>{{0, 2}, {1, 0}, {2, 0}, {3, -2}, {4, -2}, {5, -2}}));
  EXPECT_TRUE(table.script->Spent());
  // The round is over: no hit is dealt.
  table.server.RequestHit();
  EXPECT_FALSE(table.hit);
}

TEST(BanLuckServer, SeatsWithASpecialHandSettleAtTheDealAtTheirOwnMultiplier) {
  Table table;
  table.Stack(
      BanLuckDeal{{{C(14, 's'), C(14, 'c')}, k18, k17, {C(14, 'd'), C(13, 'd')}, k19, kFree}, {C(5, 'h'), C(7, 'd')}});
  table.Start(10);
  ASSERT_TRUE(table.start);
  EXPECT_FALSE(table.start->isFinish);
  // 60 for the Ban-Ban, 40 for the Ban-Luck, nothing either way for the Free Hand; the other three
  // seats wait for a reveal.
  EXPECT_EQ(Stakes(table.start->results, 20), (std::vector<std::pair<int, int>>{{0, 3}, {3, 2}, {5, 0}}));
  for (const BLComHandInfo& seat : table.start->seats) {
    const bool settled = seat.comID == 0 || seat.comID == 3 || seat.comID == 5;
    EXPECT_EQ(seat.canBeChecked, !settled) << seat.comID;
  }
  // A settled seat is never settled again; an unknown one does nothing.
  table.Reveal(3);
  table.Reveal(6);
  EXPECT_FALSE(table.check);
  // Even money one seat at a time: the banker's 12 loses to 18.
  table.Reveal(1);
  ASSERT_TRUE(table.check);
  EXPECT_EQ(table.check->result.moneyChanged, 20);
  EXPECT_FALSE(table.check->isFinish);
  table.RevealAll();
  ASSERT_TRUE(table.checkAll);
  EXPECT_EQ(Stakes(table.checkAll->results, 20), (std::vector<std::pair<int, int>>{{2, 1}, {4, 1}}));
  // The deal, seat 1 and the rest: neither ignored reveal was answered.
  EXPECT_EQ(table.answers, 3);
}

TEST(BanLuckServer, FiveCardsOf21PayThreeStakesButAFiveDragonDraws) {
  Table table;
  table.Stack(BanLuckDeal{{kDragon, k18, k17, k19, k16, {C(12, 'h'), C(7, 'h')}},
                          {C(2, 'd'), C(3, 'd')},
                          {C(4, 'c'), C(5, 's'), C(7, 's')}});
  table.Start(10);
  ASSERT_TRUE(table.start);
  EXPECT_TRUE(table.start->results.empty());
  for (int n = 0; n < 2; ++n) {
    table.Hit();
    ASSERT_TRUE(table.hit);
    EXPECT_FALSE(table.hit->isFinish);
    EXPECT_TRUE(table.hit->results.empty());
  }
  // The fifth card ends the round without a reveal: 5, 9, 14, then 21. Seat 0's Five Dragon is
  // only 14 and still draws, as points do not count within that class.
  table.Hit();
  EXPECT_TRUE(table.hit->isFinish);
  EXPECT_EQ(table.hit->card, C(7, 's'));
  EXPECT_EQ(table.hit->userHandInfo.HandRank, BLHandRank::FiveDragon);
  EXPECT_EQ(table.hit->userHandInfo.point, 21);
  EXPECT_EQ(Stakes(table.hit->results, 20),
            (std::vector<std::pair<int, int>>{{0, 0}, {1, -3}, {2, -3}, {3, -3}, {4, -3}, {5, -3}}));
  EXPECT_TRUE(table.script->Spent());
}

// The banker goes from 15 to 21 with the six and to 23 with the two. A 21 in three cards leaves
// the round open, so the second hit is dealt.
TEST(BanLuckServer, ABankerOn21MayHitOnAndABustPaysEverySeatLeft) {
  Table table;
  table.Stack(BanLuckDeal{{k18, k17, k19, k16, {C(11, 's'), C(7, 's')}, {C(9, 'h'), C(9, 'c')}},
                          {C(12, 'h'), C(5, 'h')},
                          {C(6, 'c'), C(2, 'c')}});
  table.Start(10);
  table.Hit();
  EXPECT_EQ(table.hit->userHandInfo.point, 21);
  EXPECT_FALSE(table.hit->isFinish);
  table.Hit();
  EXPECT_TRUE(table.hit->isFinish);
  EXPECT_EQ(table.hit->userHandInfo.HandRank, BLHandRank::Bust);
  EXPECT_EQ(Stakes(table.hit->results, 20),
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
}

TEST(BanLuckServer, ASingleRevealPaysAFiveDragonOnceAndTheLastEndsTheRound) {
  Table table;
  table.Stack(
      BanLuckDeal{{kDragon, k17, {C(14, 's'), C(14, 'h')}, {C(14, 'c'), C(13, 'c')}, {C(14, 'd'), C(12, 'd')}, kFree},
                  {C(10, 'h'), C(8, 'd')}});
  table.Start(10);
  ASSERT_EQ(table.start->results.size(), 4U);
  // The Five Dragon of 14 beats the banker's 18, but a reveal pays it one stake, not the two of
  // the ranker's multiplier.
  table.Reveal(0);
  EXPECT_EQ(table.check->result.moneyChanged, 20);
  EXPECT_FALSE(table.check->isFinish);
  table.Reveal(1);
  EXPECT_EQ(table.check->result.moneyChanged, -20);
  EXPECT_TRUE(table.check->isFinish);
  EXPECT_EQ(table.server.GetCurrentRound(), BanLuckRound::Entry);
  // The round over, nothing more is settled or dealt.
  table.RevealAll();
  table.Hit();
  EXPECT_FALSE(table.checkAll);
  EXPECT_FALSE(table.hit);
}

TEST(BanLuckServer, StakesAreTheWagerTimesADrawRoundedHalfToEven) {
  Table table;
  table.Stack(BanLuckDeal{{k18, k17, k19, k16, {C(11, 's'), C(7, 's')}, {C(9, 'h'), C(9, 'c')}},
                          {C(5, 'h'), C(2, 'h')},
                          {},
                          {1.25F, 1.37F, 2.0F, 1.0F, 1.05F, 1.5F}});
  table.Start(10);
  // 12.5 and 10.5 lie on the half and go to the even 12 and 10; 13.7 goes to 14.
  const std::vector<Money> expected = {12, 14, 20, 10, 10, 15};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table.start->seats[i].betMoney, expected[i]) << i;
    EXPECT_EQ(table.server.GetBetMoneyOfCom(static_cast<int>(i)), expected[i]) << i;
  }
}

TEST(BanLuckServer, SeatsDrawOnBelow16AndTossOnAFreeHandWithoutAnAce) {
  // Seat 0 draws past 15 on an odd toss; seat 1 holds ace-four (15) and draws without a toss;
  // seat 2 stands on an even toss; seat 3 draws from 14 to five cards.
  Table table;
  // Seat 1 ends on 11 + 4 + 3 = 18. Seat 3's ace counts 1 and makes 15, but as a fifth card it
  // gives a Five Dragon, so no toss follows.
  const std::vector<Cards> seats = {{C(8, 'c'), C(7, 'c'), C(2, 'h')},
                                    {C(14, 'c'), C(4, 'c'), C(3, 'c')},
                                    kFree,
                                    {C(2, 'd'), C(3, 'd'), C(4, 'd'), C(5, 'c'), C(14, 'd')},
                                    k18,
                                    k19};
  table.Stack(BanLuckDeal{seats, {C(10, 'c'), C(9, 'c')}});
  table.Start(10);
  ASSERT_TRUE(table.start);
  for (size_t i = 0; i < seats.size(); ++i) EXPECT_EQ(table.start->seats[i].handInfo.Cards, seats[i]) << i;
  // Tosses and cards share one queue, so a toss too many or too few would shift the draws after it
  // or leave picks over.
  EXPECT_TRUE(table.script->Spent());
}

TEST(BanLuckServer, ABankrollOfTwelveCanEndBelowNothing) {
  // Wager 1, every stake 2: four Ban-Lucks at the deal and two seats beating a busted banker.
  Table table(12);
  table.Stack(BanLuckDeal{{{C(14, 's'), C(13, 's')},
                           {C(14, 'c'), C(13, 'c')},
                           {C(14, 'd'), C(13, 'd')},
                           {C(14, 'h'), C(13, 'h')},
                           {C(12, 'h'), C(7, 'h')},
                           {C(11, 'h'), C(6, 'h')}},
                          {C(10, 's'), C(2, 's')},
                          {C(10, 'c')}});
  table.Start(1);
  // Four Ban-Lucks at twice a stake of 2 cost 16: 12 - 16 = -4, booked in full with no stop at
  // zero.
  EXPECT_EQ(Bankroll(), -4);
  table.Hit();
  EXPECT_TRUE(table.hit->isFinish);
  // The banker busts on 10 + 2 + 10 = 22, and the seats on 17 and 16 take 2 each.
  EXPECT_EQ(Bankroll(), -8);
}

TEST(BanLuckServer, EscapeEndsOnlyAFreeHandRoundAndBooksNothing) {
  Table table;
  const std::vector<Cards> seats = {k18, k17, k19, k16, {C(11, 's'), C(7, 's')}, {C(9, 'h'), C(9, 'c')}};
  table.Stack(BanLuckDeal{seats, {C(5, 'h'), C(2, 'h')}});
  table.Start(10);
  EXPECT_FALSE(table.server.RequestEscape());
  EXPECT_EQ(table.server.GetCurrentRound(), BanLuckRound::Banker);
  table.RevealAll();

  // Jack and five make the 15 that allows an escape; the first deal's 7 did not.
  table.Stack(BanLuckDeal{seats, {C(11, 'c'), C(5, 'c')}});
  table.Start(10);
  const Money before = Bankroll();
  EXPECT_TRUE(table.server.RequestEscape());
  EXPECT_EQ(Bankroll(), before);
  EXPECT_EQ(table.server.GetCurrentRound(), BanLuckRound::Entry);
  // The first round's RevealAll left its answer here, and without the reset the last check would
  // find that one.
  table.checkAll.reset();
  table.server.RevealAll();
  EXPECT_FALSE(table.checkAll);
}

TEST(BanLuckServer, FreeChipsAreTheAdvertisementsAndBooked) {
  Table table(5);
  int heard = 0;
  table.world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  // Sent without Mark, since no seat is settled: the grant goes under gifts in the books.
  table.server.RequestGetMoneyAfterWatchAds();
  EXPECT_EQ(Bankroll(), 5 + 3'109);
  EXPECT_EQ(BankrollLedger::Get().gifts, 3'109);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace baize
