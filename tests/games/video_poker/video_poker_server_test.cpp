// The video poker machine's rules without a view, on stacked decks: the pay table over every deal,
// the pays of each row, the running deck and its rebuild, and the credits booked at the deal and
// the draw so that the money outside the credits survives every round.
#include "games/video_poker/video_poker_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/card_hand_ranker.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;
using testing::StackedRandom;

struct Recorder final : VideoPokerListener {
  void OnResponse(VideoPokerDealResponse r) override { deals.push_back(std::move(r)); }
  void OnResponse(VideoPokerDrawResponse r) override {
    bankrollAtAnswer = Bankroll();
    draws.push_back(std::move(r));
  }
  std::vector<VideoPokerDealResponse> deals;
  std::vector<VideoPokerDrawResponse> draws;
  Money bankrollAtAnswer;
};

// A machine whose deck a test can lay.
struct Machine : VideoPokerServer {
  using BaseGameServer::ReplaceDeck;
  using VideoPokerServer::VideoPokerServer;
};

struct Table {
  explicit Table(bool allInOne = true, Money bankroll = 100'000) : server(*world, recorder, allInOne) {
    UserController::GetInstance().BankRoll(bankroll);
    start = bankroll;
  }
  // The cards the deck gives next, in drawing order, from a full deck.
  void Stack(std::string_view cards) {
    world->SetRandom(std::make_unique<StackedRandom>(StackedRandom::Dealing(Cards(cards))));
  }
  void ExpectBooked() const { EXPECT_EQ(Bankroll(), start + BankrollLedger::Get().Net()); }

  testing::TestWorld world;
  Recorder recorder;
  Machine server;
  Money start;
};

TEST(VideoPokerServer, EveryDealHeldWholePaysThePayTable) {
  // Each deal of 52 cards once, rated as it stands: royal flushes pay 800 a credit at five
  // credits, 250 below.
  int64_t below = 0;
  int64_t atMax = 0;
  std::array<int, 5> h{};
  for (h[0] = 0; h[0] < 52; ++h[0])
    for (h[1] = h[0] + 1; h[1] < 52; ++h[1])
      for (h[2] = h[1] + 1; h[2] < 52; ++h[2])
        for (h[3] = h[2] + 1; h[3] < 52; ++h[3])
          for (h[4] = h[3] + 1; h[4] < 52; ++h[4]) {
            const int value = CardHandRanker::BestValue(h);
            below += VideoPokerServer::PayoutRate(value, 1);
            atMax += VideoPokerServer::PayoutRate(value, 5);
          }
  EXPECT_EQ(below, 873'304);
  EXPECT_EQ(atMax, 875'504);
}

TEST(VideoPokerServer, AHandHeldWholeIsPaidByItsRowTimesTheCreditsAndThePrice) {
  struct Case {
    const char* deal;
    int credits;
    PokerHandType type;
    int winCredit;
  };
  const Case cases[] = {
      {"Ts Js Qs Ks As", 5, PokerHandType::RoyalFlush, 4000},
      {"Ts Js Qs Ks As", 4, PokerHandType::RoyalFlush, 1000},
      {"9h Th Jh Qh Kh", 1, PokerHandType::StraightFlush, 50},
      {"7c 7d 7h 7s 2c", 2, PokerHandType::FourOfKind, 50},
      {"7c 7d 7h 2s 2c", 1, PokerHandType::FullHouse, 9},
      {"2d 7d 9d Jd Kd", 3, PokerHandType::Flush, 18},
      {"Ac 2d 3h 4s 5c", 1, PokerHandType::Straight, 4},  // ace to five
      {"Ac Kd Qh Js Tc", 1, PokerHandType::Straight, 4},
      {"5c 5d 5h Js 2c", 1, PokerHandType::ThreeOfKind, 3},
      {"2c 2d 3h 3s Kc", 5, PokerHandType::TwoPair, 10},
      {"Jc Jd 3h 4s 9c", 1, PokerHandType::OnePair, 1},
      {"Ac Ad 3h 4s 9c", 4, PokerHandType::OnePair, 4},
      {"Tc Td 3h 4s 9c", 5, PokerHandType::None, 0},  // tens pay nothing
      {"2c 5d 8h Js Kc", 5, PokerHandType::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deal);
    Table table;
    ASSERT_TRUE(table.server.RequestBuyCredits(100, 100));
    table.Stack(c.deal);
    ASSERT_TRUE(table.server.RequestStartGame(c.credits, 1));
    EXPECT_EQ(table.recorder.deals.back().cards, Cards(c.deal));
    table.server.RequestDeal(std::vector<int>{0, 1, 2, 3, 4});
    const VideoPokerDrawResponse& draw = table.recorder.draws.back();
    ASSERT_EQ(draw.hands.size(), 1U);
    EXPECT_EQ(draw.hands[0].handType, c.type);
    EXPECT_EQ(draw.hands[0].winCredit, c.winCredit);
    EXPECT_EQ(draw.paid, Money(c.winCredit) * 100);
    // Booked before the answer: the stake at the deal, the win at the draw.
    EXPECT_EQ(table.recorder.bankrollAtAnswer, Money(100'000) + Money(c.winCredit - c.credits) * 100);
    EXPECT_EQ(table.server.GetTotalCredit(), Money(100 - c.credits + c.winCredit));
    table.ExpectBooked();
  }
}

TEST(VideoPokerServer, HandsKeepTheHeldCardsAndDrawTheirOthersInHandOrder) {
  Table table;
  ASSERT_TRUE(table.server.RequestBuyCredits(100, 1));
  // The deal, then hand 0's two cards, then hand 1's, then hand 2's.
  table.Stack("Jh Qh 4c Kh 9s  Ah Th  2d 3d  Jc Js");
  ASSERT_TRUE(table.server.RequestStartGame(2, 3));
  table.server.RequestDeal(std::vector<int>{3, 1, 0});
  const VideoPokerDrawResponse& draw = table.recorder.draws.back();
  EXPECT_EQ(draw.held, (std::vector<int>{0, 1, 3}));
  ASSERT_EQ(draw.hands.size(), 3U);
  EXPECT_EQ(draw.hands[0].cards, Cards("Jh Qh Ah Kh Th"));
  EXPECT_EQ(draw.hands[1].cards, Cards("Jh Qh 2d Kh 3d"));
  EXPECT_EQ(draw.hands[2].cards, Cards("Jh Qh Jc Kh Js"));
  EXPECT_EQ(draw.hands[0].winCredit, 500);  // royal at two credits
  EXPECT_EQ(draw.hands[1].winCredit, 0);
  EXPECT_EQ(draw.hands[2].winCredit, 6);  // three jacks
  EXPECT_EQ(draw.totalWinCredit, 506);
  EXPECT_EQ(table.server.GetTotalCredit(), Money(100 - 6 + 506));
  table.ExpectBooked();
}

TEST(VideoPokerServer, TheRunningDeckIsRebuiltWithoutTheHandsCardsNorTheDeal) {
  // Ten hands holding nothing take 55 cards: the deck runs out within the round, and many rounds
  // later no hand has shown a card twice nor got back one of the deal's cards.
  Table table;
  ASSERT_TRUE(table.server.RequestBuyCredits(100'000, 1));
  for (int round = 0; round < 300; ++round) {
    ASSERT_TRUE(table.server.RequestStartGame(1, 10));
    table.server.RequestDeal({});
    const std::vector<int>& deal = table.recorder.deals.back().cards;
    for (const VideoPokerHandResult& hand : table.recorder.draws.back().hands) {
      EXPECT_EQ(std::set<int>(hand.cards.begin(), hand.cards.end()).size(), 5U);
      for (const int card : hand.cards) EXPECT_EQ(std::count(deal.begin(), deal.end(), card), 0);
    }
  }
  table.ExpectBooked();
}

TEST(VideoPokerServer, TheDeckCarriesOverRoundsAndItsLastCardsAreDrawnFirst) {
  Table table;
  ASSERT_TRUE(table.server.RequestBuyCredits(100, 1));
  // Three cards left: the deal takes them, then two from a deck rebuilt without them.
  table.server.ReplaceDeck(Cards("As Ks Qs"));
  ASSERT_TRUE(table.server.RequestStartGame(1, 1));
  const std::vector<int> deal = table.recorder.deals.back().cards;
  EXPECT_EQ(std::set<int>(deal.begin(), deal.begin() + 3), (std::set<int>{0, 44, 48}));  // as, qs, ks
  EXPECT_EQ(table.server.ListCard().size(), 47U);
  for (const int card : deal) {
    EXPECT_EQ(std::count(table.server.ListCard().begin(), table.server.ListCard().end(), card), 0);
  }
  // One card left at the draw of three: the rebuilt deck leaves out all five dealt cards and the
  // card the hand has just drawn, so no discard comes back into its own hand.
  std::vector<int> last = {table.server.ListCard().front()};
  table.server.ReplaceDeck(last);
  table.server.RequestDeal(std::vector<int>{0, 1});
  const std::vector<int>& hand = table.recorder.draws.back().hands[0].cards;
  EXPECT_EQ(hand[2], last[0]);
  for (const int card : {hand[3], hand[4]}) {
    EXPECT_EQ(std::count(deal.begin(), deal.end(), card), 0);
    EXPECT_NE(card, last[0]);
  }
  EXPECT_EQ(table.server.ListCard().size(), 52U - 6 - 2);
}

TEST(VideoPokerServer, TheMoneyOutsideTheCreditsSurvivesRoundsAndGifts) {
  Table table(true, 5'000);
  ASSERT_TRUE(table.server.RequestBuyCredits(20, 100));
  EXPECT_EQ(table.server.MoneyLeft(), Money(3'000));
  // Ten hands of one credit on held jacks: hand 0 stays a pair, hand 1 fills up, the others at
  // least keep the pair.
  table.Stack("Jc Jd 4h 7s 9c  2h 3d 5s  7c 7d 7h");
  ASSERT_TRUE(table.server.RequestStartGame(1, 10));
  EXPECT_EQ(Bankroll(), Money(4'000));
  EXPECT_EQ(table.server.GetTotalCredit(), Money(10));
  // A gift while credits are held goes to the money left.
  table.server.RequestGetMoneyAfterWatchAds();
  EXPECT_EQ(table.server.LastGift(), Money(6'218));
  EXPECT_EQ(table.server.MoneyLeft(), Money(3'000 + 6'218));
  table.server.RequestDeal(std::vector<int>{0, 1});
  const VideoPokerDrawResponse& draw = table.recorder.draws.back();
  int64_t wins = 0;
  for (const VideoPokerHandResult& hand : draw.hands) wins += hand.winCredit;
  EXPECT_EQ(draw.totalWinCredit, wins);
  EXPECT_GE(draw.totalWinCredit, 1);
  EXPECT_EQ(Bankroll(), Money(4'000 + 6'218) + Money(draw.totalWinCredit) * 100);
  EXPECT_EQ(table.server.MoneyLeft(), Money(3'000 + 6'218));
  EXPECT_EQ(table.server.GetTotalCredit(), Money(10 + draw.totalWinCredit));
  table.ExpectBooked();
}

TEST(VideoPokerServer, TenHandsOfOneCreditWinningSevenLeaveTheBankrollAt4700) {
  Table table(true, 5'000);
  ASSERT_TRUE(table.server.RequestBuyCredits(20, 100));
  // Jc 2d 4h held; the hands draw two each: three jacks, two pair twice, and seven of nothing.
  table.Stack("Jc 2d 4h 7s 9c  Jd Jh  2c 4d  2h 4c  3c 5c  3d 5d  3h 5h  3s 5s  6c 8c  6d 8d  6h 8h");
  ASSERT_TRUE(table.server.RequestStartGame(1, 10));
  table.server.RequestDeal(std::vector<int>{0, 1, 2});
  EXPECT_EQ(table.recorder.draws.back().totalWinCredit, 7);
  EXPECT_EQ(Bankroll(), Money(4'700));
  EXPECT_EQ(table.server.GetTotalCredit(), Money(17));
  EXPECT_EQ(table.server.MoneyLeft(), Money(3'000));
  table.ExpectBooked();
}

TEST(VideoPokerServer, APurchaseNeedsACountTheWholeBankrollPays) {
  struct Case {
    int64_t bankroll, count, price;
    bool bought;
  };
  const Case cases[] = {
      {10'000, 1'000, 10, true}, {10'000, 1'001, 10, false}, {10'000, 0, 10, false}, {10'000, -5, 10, false},
      {4, 4, 1, true},           {0, 1'000, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Table table(true, c.bankroll);
    EXPECT_EQ(table.server.RequestBuyCredits(c.count, c.price), c.bought);
    EXPECT_EQ(table.server.GetTotalCredit(), Money(c.bought ? c.count : 0));
    EXPECT_EQ(Bankroll(), Money(c.bankroll));  // a purchase books nothing
  }
  // Bought, lost, bought again: the second purchase replaces the balance and must be covered by
  // what is left, so the slider's old 1,000 buys nothing.
  Table table(true, 10'000);
  ASSERT_TRUE(table.server.RequestBuyCredits(1'000, 10));
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(table.server.RequestStartGame(5, 1));
    table.server.RequestDeal({});  // throws every card away: it wins now and then
  }
  EXPECT_LT(Bankroll(), Money(10'000));
  EXPECT_EQ(table.server.MoneyLeft(), Money(0));
  EXPECT_FALSE(table.server.RequestBuyCredits(Bankroll() + 1, 1));
  EXPECT_TRUE(table.server.RequestBuyCredits(Bankroll(), 1));
  EXPECT_EQ(table.server.GetTotalCredit(), Bankroll());
  table.ExpectBooked();
}

TEST(VideoPokerServer, ARequestTheRoundDoesNotOfferBooksNothing) {
  Table table(true, 1'000);
  ASSERT_TRUE(table.server.RequestBuyCredits(10, 100));
  const auto ignored = [&table](auto request) {
    const Money before = Bankroll();
    const size_t answers = table.recorder.deals.size() + table.recorder.draws.size();
    request();
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(table.recorder.deals.size() + table.recorder.draws.size(), answers);
  };
  ignored([&] { table.server.RequestDeal({}); });                       // no deal yet
  ignored([&] { EXPECT_FALSE(table.server.RequestStartGame(5, 3)); });  // 15 credits, 10 held
  ignored([&] { EXPECT_FALSE(table.server.RequestStartGame(6, 1)); });
  ignored([&] { EXPECT_FALSE(table.server.RequestStartGame(0, 1)); });
  ignored([&] { EXPECT_FALSE(table.server.RequestStartGame(1, 2)); });
  ASSERT_TRUE(table.server.RequestStartGame(2, 5));
  ignored([&] { EXPECT_FALSE(table.server.RequestStartGame(1, 1)); });  // the draw is awaited
  ignored([&] { EXPECT_FALSE(table.server.RequestBuyCredits(1, 1)); });
  table.server.RequestDeal({});
  ignored([&] { table.server.RequestDeal({}); });  // drawn once
  table.ExpectBooked();
}

TEST(VideoPokerServer, FreeChipsAreTheAdRewardOnceOnlyInAnEditionWithCredits) {
  const Money reward = GameSetting::DEFAULT_ADS_MONEY;
  struct Case {
    bool allInOne;
    int64_t bankroll;
    bool buy;
    Money granted;
    bool countedFree;
  };
  const Case cases[] = {
      {true, 0, false, reward * 2, true},
      {false, 0, false, reward * 2, true},
      {true, 1'000, true, reward * 2, false},
      {false, 1'000, false, reward, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allInOne);
    Table table(c.allInOne, c.bankroll);
    if (c.buy) ASSERT_TRUE(table.server.RequestBuyCredits(10, 1));
    const Money freeBefore = UserController::GetInstance().ChipFromFreeBankroll();
    table.server.RequestGetMoneyAfterWatchAds();
    EXPECT_EQ(table.server.LastGift(), c.granted);
    EXPECT_EQ(Bankroll(), Money(c.bankroll) + c.granted);
    EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll() - freeBefore, c.countedFree ? c.granted : 0);
    table.ExpectBooked();
  }
}

TEST(VideoPokerServer, InAnEditionACreditIsAChipOfTheBankroll) {
  Table table(false, 300);
  EXPECT_FALSE(table.server.RequestBuyCredits(10, 1));
  EXPECT_EQ(table.server.GetTotalCredit(), Money(300));
  table.Stack("Ac Ad 4h 7s 9c");
  ASSERT_TRUE(table.server.RequestStartGame(5, 10));
  EXPECT_EQ(Bankroll(), Money(250));
  table.server.RequestDeal(std::vector<int>{0, 1, 2, 3, 4});
  EXPECT_EQ(Bankroll(), Money(300));  // ten pairs of aces at five credits
  EXPECT_EQ(table.server.GetTotalCredit(), Money(300));
  EXPECT_EQ(table.server.MoneyLeft(), Money(0));
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
