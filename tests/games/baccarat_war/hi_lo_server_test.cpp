// Hi-Lo through its server alone, on stacked decks: the exact decimal stake and its whole-chip
// credits, the discards of the up card's rank, aces and kings passed, the loss, the collect, the
// refill, the deck kept across rounds and the requests out of turn; then every deciding card of
// each up card counted for the return of a guess.
#include "games/baccarat_war/hi_lo/hi_lo_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/user_controller.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;

// The table's side: records every answer.
struct HiLoTable final : HiLoListener, testing::StackedTable {
  HiLoTable() : server(*world, *this) {}

  void OnResponse(HiLoDealResponse response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(HiLoWinResponse response) override {
    ++answers;
    win = std::move(response);
  }
  void OnResponse(HiLoLoseResponse response) override {
    ++answers;
    lose = std::move(response);
  }
  void OnResponse(HiLoCollectResponse response) override {
    ++answers;
    collect = std::move(response);
  }

  // The next draws are these cards, taken from what is left of the kept deck (a fresh ordered
  // deck when it is empty).
  void Stack(std::string_view cards) {
    std::vector<int> deck = server.ListCard();
    if (deck.empty()) {
      for (int id = 0; id < 52; ++id) deck.push_back(id);
    }
    std::deque<int> picks;
    for (const int card : Cards(cards)) {
      const auto at = std::find(deck.begin(), deck.end(), card);
      ASSERT_NE(at, deck.end()) << card << " is no longer in the deck";
      picks.push_back(static_cast<int>(at - deck.begin()));
      deck.erase(at);
    }
    world->SetRandom(std::make_unique<testing::StackedRandom>(std::move(picks)));
  }
  void Deal(const Money& ante, std::string_view cards) {
    Stack(cards);
    server.RequestDeal(ante);
  }
  void Guess(bool high, std::string_view cards) {
    Stack(cards);
    server.RequestHiLo(high);
  }

  HiLoServer server;
  int answers = 0;
  std::optional<HiLoDealResponse> deal;
  std::optional<HiLoWinResponse> win;
  std::optional<HiLoLoseResponse> lose;
  std::optional<HiLoCollectResponse> collect;
};

Money Parse(std::string_view text) { return *Money::Parse(text); }

TEST(HiLoServer, ARightGuessMultipliesTheStakeExactlyAndEachCreditTakesItsWholeChips) {
  struct Case {
    const char* name;
    const char* ante;
    const char* up;
    bool high;
    const char* deciding;
    const char* told;
    const char* stake;
    const char* collects;
  };
  const Case cases[] = {
      {"10 at 1.1", "10", "2s", true, "5h", "1", "11", "11"},
      {"25 at 1.7 runs on with its half chip", "25", "7s", true, "9h", "17", "42.5", "42"},
      {"100 on a queen, higher", "100", "Qs", true, "Kh", "970", "1070", "1070"},
      {"30 at 2.1 is 63, not a float's 62", "30", "8s", true, "Jh", "33", "63", "63"},
      {"a small stake wins nothing in whole chips", "3", "3s", true, "4h", "0", "3.45", "3"},
      {"the lower column: 20 on a jack at 1.15", "20", "Js", false, "2h", "3", "23", "23"},
      {"a two, lower, at 10.7", "10", "2s", false, "Ah", "97", "107", "107"},
      {"a stake above a float's whole numbers", "16777217", "2s", true, "9h", "1677721", "18454938.7", "18454938"},
      {"beyond a 64-bit integer", "1000000000000000000", "Qs", true, "Kh", "9700000000000000000",
       "10700000000000000000", "10700000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HiLoTable t;
    const Money ante = Parse(c.ante);
    UserController::GetInstance().BankRoll(ante + 1000);
    const Money before = Bankroll();
    t.Deal(ante, c.up);
    ASSERT_TRUE(t.deal.has_value());
    EXPECT_EQ(Bankroll(), before - ante);
    // A king answers: it is replaced by the next card, here a five.
    t.Guess(c.high, std::string(c.deciding) + " 5d");
    ASSERT_TRUE(t.win.has_value());
    EXPECT_EQ(t.win->winMoney, Parse(c.told));
    EXPECT_EQ(t.win->stake, Parse(c.stake));
    EXPECT_EQ(t.server.Stake().Truncate(), Parse(c.collects));
    EXPECT_EQ(Bankroll(), before - ante) << "a right guess books nothing";
    t.server.RequestCollect();
    ASSERT_TRUE(t.collect.has_value());
    EXPECT_EQ(t.collect->amount, Parse(c.collects));
    EXPECT_EQ(Bankroll(), before - ante + t.collect->booked);
    EXPECT_EQ(t.server.Stake(), 0);
  }
}

TEST(HiLoServer, TheStakeRunsOnThroughEachWinAndStopsAtTheBankrollsCeiling) {
  HiLoTable t;
  t.Deal(25, "7s");
  t.Guess(true, "9h");   // 42.5
  t.Guess(false, "3d");  // 42.5 x 1.3 on the nine
  ASSERT_TRUE(t.win.has_value());
  EXPECT_EQ(t.win->stake, Parse("55.25"));
  EXPECT_EQ(t.win->winMoney, 12) << "12.75 added, told in whole chips";

  HiLoTable rich;
  const Money& ceiling = UserController::Ceiling();
  UserController::GetInstance().BankRoll(ceiling);
  const Money ante = (ceiling / 2).Truncate();
  rich.Deal(ante, "Qs");
  rich.Guess(true, "Kh 5d");
  ASSERT_TRUE(rich.win.has_value());
  EXPECT_EQ(rich.win->stake, ceiling);
  EXPECT_EQ(rich.win->winMoney, (ceiling - ante).Truncate());
}

TEST(HiLoServer, CardsOfTheUpCardsRankAreDiscardedAndAcesAndKingsNeverStandUp) {
  HiLoTable t;
  t.Deal(10, "Kh As Ad 5c");
  ASSERT_TRUE(t.deal.has_value());
  EXPECT_EQ(t.deal->cards, Cards("Kh As Ad 5c"));
  EXPECT_EQ(t.deal->upCard, Cards("5c")[0]);

  HiLoTable seven;
  seven.Deal(10, "7s");
  seven.Guess(true, "7h 7d 9c");
  ASSERT_TRUE(seven.win.has_value());
  EXPECT_EQ(seven.win->dealCards, Cards("7h 7d 9c")) << "two discards, then the nine decides";
  EXPECT_TRUE(seven.win->dealCardsAfterAceKing.empty());
  EXPECT_EQ(seven.win->upCard, Cards("9c")[0]);
  EXPECT_EQ(seven.server.FaceUpCard(), Cards("9c")[0]);

  // A four, lower, answered by an ace: a win at 3.5, and the ace is replaced past a king and a four.
  HiLoTable four;
  four.Deal(10, "4s");
  four.Guess(false, "Ah Kd 4c 6h");
  ASSERT_TRUE(four.win.has_value());
  EXPECT_EQ(four.win->stake, 35);
  EXPECT_FALSE(four.win->isHigh);
  EXPECT_EQ(four.win->dealCards, Cards("Ah"));
  EXPECT_EQ(four.win->dealCardsAfterAceKing, Cards("Kd 4c 6h"));
  EXPECT_EQ(four.win->upCard, Cards("6h")[0]);
  EXPECT_EQ(four.server.GetCurrentPayoutHigh(), Parse("1.5"));
  EXPECT_EQ(four.server.GetCurrentPayoutLow(), Parse("2.1"));
}

TEST(HiLoServer, AWrongGuessLosesTheStakeAndTheRefillCountsIt) {
  HiLoTable t;
  const Money before = Bankroll();
  t.Deal(100, "Qs");
  t.Guess(true, "Kh 5d");  // 1070
  t.Guess(true, "5h 2c");  // on the five: a five passed, the two is lower
  ASSERT_TRUE(t.lose.has_value());
  EXPECT_EQ(t.lose->dealCards, Cards("5h 2c"));
  EXPECT_EQ(t.lose->faceDownCard, Cards("2c")[0]);
  EXPECT_FALSE(t.lose->isHigh);
  EXPECT_EQ(t.lose->stake, 1070);
  EXPECT_EQ(Bankroll(), before - 100) << "nothing is credited";
  EXPECT_EQ(t.server.GetCurrentRound(), HiLoRound::None);
  EXPECT_EQ(testing::GrantFreeChips(t.server), 1070 + 3109);
  t.ExpectBooked();
}

TEST(HiLoServer, TheRefillBeforeAnyRoundAndAfterACollectCountsTheLastBet) {
  HiLoTable t;
  EXPECT_EQ(testing::GrantFreeChips(t.server), 3153) << "no last bet stored reads 44";
  UserController::GetInstance().LastBet(0, 50);
  t.Deal(50, "7s");
  t.Guess(false, "5h");
  t.server.RequestCollect();
  EXPECT_EQ(t.server.FreeChipsAmount(), 50 + 3109);
  EXPECT_EQ(testing::GrantFreeChips(t.server), 50 + 3109);
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), 3153 + 3159);
  t.ExpectBooked();
}

TEST(HiLoServer, RequestsOutOfTurnDoNothing) {
  HiLoTable t;
  const auto expectIgnored = [&t](auto request, HiLoRound round) {
    const int answers = t.answers;
    const Money before = Bankroll();
    request();
    EXPECT_EQ(t.answers, answers);
    EXPECT_EQ(Bankroll(), before);
    EXPECT_EQ(t.server.GetCurrentRound(), round);
  };
  expectIgnored([&t] { t.server.RequestHiLo(true); }, HiLoRound::None);
  expectIgnored([&t] { t.server.RequestCollect(); }, HiLoRound::None);
  expectIgnored([&t] { t.server.RequestDeal(0); }, HiLoRound::None);
  t.Deal(10, "7s");
  expectIgnored([&t] { t.server.RequestCollect(); }, HiLoRound::Guess);
  expectIgnored([&t] { t.server.RequestDeal(10); }, HiLoRound::Guess);
  t.Guess(true, "9h");
  expectIgnored([&t] { t.server.RequestDeal(10); }, HiLoRound::GuessOrCollect);
  t.server.RequestCollect();
  expectIgnored([&t] { t.server.RequestCollect(); }, HiLoRound::None);
}

TEST(HiLoServer, TheDeckIsKeptAcrossRoundsUntilADrawFindsItEmpty) {
  HiLoTable t;
  t.Deal(10, "Kh 7s");
  t.Guess(true, "7h 9c");
  t.server.RequestCollect();
  const std::vector<int> drawn = Cards("Kh 7s 7h 9c");
  ASSERT_EQ(t.server.ListCard().size(), 52 - drawn.size());
  for (const int card : drawn) {
    EXPECT_EQ(std::count(t.server.ListCard().begin(), t.server.ListCard().end(), card), 0);
  }
  t.Deal(10, "5d");
  EXPECT_EQ(t.server.ListCard().size(), 52 - drawn.size() - 1) << "a deal renews nothing";

  // Rounds on and on: the deck never holds a card twice, and a new one comes only when empty.
  for (int i = 0; i < 200; ++i) {
    t.world->SetRandom(std::make_unique<engine::Random>(static_cast<uint64_t>(i)));
    if (t.server.GetCurrentRound() == HiLoRound::None) t.server.RequestDeal(10);
    t.server.RequestHiLo(i % 2 == 0);
    std::vector<int> left = t.server.ListCard();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(std::adjacent_find(left.begin(), left.end()), left.end());
  }
}

// Each up card and direction, over every deciding card of the 48 left of another rank, one each:
// the two higher and the queen lower return 100.83% of the stake, every other guess less.
TEST(HiLoServer, EveryDecidingCardCountedGivesTheReturnOfEachGuess) {
  struct Wins final : HiLoListener {
    void OnResponse(HiLoDealResponse) override {}
    void OnResponse(HiLoWinResponse response) override { returned += response.stake; }
    void OnResponse(HiLoLoseResponse) override {}
    void OnResponse(HiLoCollectResponse) override {}
    Money returned;
  };
  testing::StackedTable table;
  for (int point = 2; point <= 12; ++point) {
    for (const bool high : {true, false}) {
      Wins wins;
      int counted = 0;
      for (int deciding = 0; deciding < 52; ++deciding) {
        if (HiLoServer::GetPointOfCard(deciding) == point) continue;
        // A fresh server each time: a fresh deck.
        HiLoServer server(*table.world, wins);
        UserController::GetInstance().BankRoll(1000);
        table.world->SetRandom(
            std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing({(point - 1) * 4, deciding})));
        server.RequestDeal(100);
        server.RequestHiLo(high);
        ++counted;
      }
      ASSERT_EQ(counted, 48);
      const double perGuess = wins.returned.ToDouble() / (100.0 * counted);
      SCOPED_TRACE(std::to_string(point) + (high ? " higher" : " lower"));
      if ((point == 2 && high) || (point == 12 && !high)) {
        EXPECT_NEAR(perGuess, 1.0083, 0.0001);
      } else {
        EXPECT_LT(perGuess, 1.0);
      }
    }
  }
}

}  // namespace
}  // namespace baize
