// The horse race through its server alone, on stacked deals: the start cards and their odds, the
// redeal of a deal with five of a suit, the race drawn to its eighth card, and every payout booked
// at the bet, before the race is shown.
#include "games/dice_and_machines/horse_race/horse_race_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tests/games/dice_and_machines/horse_race_deal.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::Cards;
using S = CardSuit;

// One bet as the result settled it: its suit, and the odds and the win (no stake) when it won.
struct Record {
  CardSuit suit = CardSuit::Spades;
  int odds = 0;
  Money win;
};

std::vector<Record> Records(const HorseRaceResultResponse& result) {
  std::vector<Record> records;
  for (const BoardStakeOf<CardSuit>& stake : result.stakes) records.push_back({stake.slot, 0, 0});
  for (const BoardWinOf<CardSuit>& win : result.wins) {
    for (Record& record : records) {
      if (record.suit == win.slot) record = {win.slot, win.factor, win.win};
    }
  }
  return records;
}

// The table's side: keeps every answer.
struct RaceTable final : HorseRaceListener {
  RaceTable() : server(*world, *this) { UserController::GetInstance().BankRoll(kStartBankroll); }

  void OnResponse(HorseRaceStartResponse response) override {
    ++answers;
    start = std::move(response);
  }
  void OnResponse(HorseRaceBetResponse response) override {
    ++answers;
    bet = response;
  }
  void OnResponse(HorseRaceResultResponse response) override {
    ++answers;
    result = std::move(response);
  }

  // Deals the start cards (each a deal from a fresh deck; only the last is kept) and the race.
  void Deal(const std::vector<std::string_view>& deals, std::string_view race) {
    testing::StackRace(*world, deals, race);
    server.RequestStartGame();
  }
  void ExpectBooked() const {
    EXPECT_EQ(Bankroll(), Money(kStartBankroll) + BankrollLedger::Get().Net()) << "a bankroll write skipped the books";
  }

  static constexpr int kStartBankroll = 1000;
  testing::TestWorld world;
  HorseRaceServer server;
  int answers = 0;
  std::optional<HorseRaceStartResponse> start;
  std::optional<HorseRaceBetResponse> bet;
  std::optional<HorseRaceResultResponse> result;
};

// Four spades and three hearts to start; clubs win the race with their eighth card while spades,
// diamonds and hearts stand at seven.
constexpr std::string_view kSpadesFourHeartsThree = "2s 3s 4s 5s 2h 3h 4h";
constexpr std::string_view kClubsByOne =
    "6s 7s 8s 9s Ts Js Qs 5h 6h 7h 8h 9h Th Jh 2d 3d 4d 5d 6d 7d 8d 2c 3c 4c 5c 6c 7c 8c 9c";

TEST(HorseRaceServer, OddsFollowTheStartCardsOfEachSuit) {
  const int byCount[] = {1, 2, 3, 5, 7};
  for (int count = 0; count <= 4; ++count) EXPECT_EQ(HorseRaceServer::GetPayoutOfCount(count), byCount[count]);
  EXPECT_EQ(HorseRaceServer::GetPayoutOfCount(5), 1);
  EXPECT_EQ(HorseRaceServer::GetPayoutOfCount(-1), 1);

  RaceTable table;
  table.Deal({kSpadesFourHeartsThree}, kClubsByOne);
  ASSERT_TRUE(table.start.has_value());
  EXPECT_EQ(table.start->listCardBet, Cards(kSpadesFourHeartsThree));
  EXPECT_EQ(table.start->payoutRate, (SuitOdds{7, 1, 1, 5}));  // spades, clubs, diamonds, hearts
  EXPECT_EQ(table.server.GetPayoutOfSuit(S::Hearts), 5);
  EXPECT_EQ(Bankroll(), table.kStartBankroll) << "the deal books nothing";
}

TEST(HorseRaceServer, ADealWithFiveOfASuitIsDealtAgainFromAFreshDeck) {
  RaceTable table;
  // The first deal holds five clubs; the second, from the whole deck again, reuses two of its cards.
  table.Deal({"2c 3c 4c 5c 6c 2s 2d", "2c 3c 2s 3s 2d 3d 2h"}, "4s 5s 6s 7s 8s 9s Ts Js");
  ASSERT_TRUE(table.start.has_value());
  EXPECT_EQ(table.start->listCardBet, Cards("2c 3c 2s 3s 2d 3d 2h"));
  EXPECT_EQ(table.start->payoutRate, (SuitOdds{3, 3, 3, 2}));
}

TEST(HorseRaceServer, TheRaceEndsOnTheCardThatBringsASuitToEightAndStartCardsMoveNoHorse) {
  RaceTable table;
  table.Deal({kSpadesFourHeartsThree}, kClubsByOne);
  ASSERT_TRUE(table.start.has_value());
  EXPECT_EQ(table.start->listCardRace, Cards(kClubsByOne));
  EXPECT_EQ(table.server.CurrentWinningSuit(), S::Clubs);
  // The fewest: eight spades in a row, although four spades started.
  table.Deal({kSpadesFourHeartsThree}, "6s 7s 8s 9s Ts Js Qs Ks");
  EXPECT_EQ(table.start->listCardRace.size(), 8U);
  EXPECT_EQ(table.server.CurrentWinningSuit(), S::Spades);
}

TEST(HorseRaceServer, TheBetTakesEveryStakeAndPaysTheWinAtOnceTheResultOnlyAnswers) {
  struct Case {
    const char* what;
    HorseRaceBets bets;
    Money credited;  // at the bet, the stake with the win
    std::vector<Record> records;
  };
  // Clubs (no start card, 1:1) win; spades had four start cards (7:1), hearts three (5:1).
  const Case cases[] = {
      {"a winning bet at 1:1", {{S::Clubs, 100}}, 200, {{S::Clubs, 1, 100}}},
      {"a losing bet at 7:1", {{S::Spades, 100}}, 0, {{S::Spades, 0, 0}}},
      {"all four suits, in the panel's order",
       {{S::Spades, 100}, {S::Hearts, 50}, {S::Clubs, 30}, {S::Diamonds, 20}},
       60,
       {{S::Spades, 0, 0}, {S::Hearts, 0, 0}, {S::Clubs, 1, 30}, {S::Diamonds, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaceTable table;
    table.Deal({kSpadesFourHeartsThree}, kClubsByOne);
    Money staked;
    for (const HorseRaceBet& bet : c.bets) staked += bet.bet;
    table.server.RequestBet(c.bets);
    ASSERT_TRUE(table.bet.has_value());
    EXPECT_EQ(table.bet->credited, c.credited);
    EXPECT_EQ(Bankroll(), Money(table.kStartBankroll) - staked + c.credited);
    table.server.RequestResult();
    ASSERT_TRUE(table.result.has_value());
    EXPECT_EQ(Bankroll(), Money(table.kStartBankroll) - staked + c.credited) << "the result books nothing";
    EXPECT_EQ(table.result->winCardSuit, S::Clubs);
    const std::vector<Record> records = Records(*table.result);
    ASSERT_EQ(records.size(), c.records.size());
    for (size_t i = 0; i < c.records.size(); ++i) {
      EXPECT_EQ(records[i].suit, c.records[i].suit) << i;
      EXPECT_EQ(records[i].odds, c.records[i].odds) << i;
      EXPECT_EQ(records[i].win, c.records[i].win) << i;
    }
    EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "one stake a bet";
    table.ExpectBooked();
  }
}

TEST(HorseRaceServer, AWinAtSevenToOneIsBookedAtTheBetAndNoRefillChangesIt) {
  RaceTable table;
  table.Deal({kSpadesFourHeartsThree}, "6s 7s 8s 9s Ts Js Qs Ks");
  const HorseRaceBets bets = {{S::Spades, 100}};
  table.server.RequestBet(bets);
  EXPECT_EQ(table.bet->credited, 800);
  EXPECT_EQ(Bankroll(), 1700);
  table.server.RequestGetMoneyAfterWatchAds();  // a refill while the race runs
  table.server.RequestResult();
  ASSERT_EQ(table.result->wins.size(), 1U);
  EXPECT_EQ(table.result->wins[0].win, 700);
  EXPECT_EQ(Bankroll(), Money(1700) + HorseRaceServer::FreeChipsAmount());
  table.ExpectBooked();
}

TEST(HorseRaceServer, WinsBeyondSixtyFourBitsStayExact) {
  RaceTable table;
  const Money huge = *Money::Parse("4000000000000000000");  // 4 x 10^18: at 7:1 the win is 2.8 x 10^19
  UserController::GetInstance().BankRoll(huge);
  table.Deal({kSpadesFourHeartsThree}, "6s 7s 8s 9s Ts Js Qs Ks");
  const Money before = Bankroll();
  table.server.RequestBet({{S::Spades, huge}});
  table.server.RequestResult();
  EXPECT_EQ(table.result->wins.at(0).win, *Money::Parse("28000000000000000000"));
  EXPECT_EQ(table.bet->credited, huge * 8);
  EXPECT_EQ(Bankroll(), before - huge + table.bet->credited);
}

TEST(HorseRaceServer, BetsTheBankrollDoesNotCoverOrOutOfTurnAreRefusedAndBookNothing) {
  RaceTable table;
  table.server.RequestBet({{S::Spades, 10}});
  EXPECT_EQ(table.answers, 0) << "a bet before the deal";
  table.server.RequestResult();
  EXPECT_EQ(table.answers, 0) << "a result before the bet";
  table.Deal({kSpadesFourHeartsThree}, kClubsByOne);
  const HorseRaceBets refused[] = {{}, {{S::Spades, 0}}, {{S::Spades, 600}, {S::Clubs, 401}}};
  for (const HorseRaceBets& bets : refused) {
    table.server.RequestBet(bets);
    table.server.RequestResult();
  }
  EXPECT_EQ(table.answers, 1);
  EXPECT_EQ(Bankroll(), table.kStartBankroll);
  table.server.RequestBet({{S::Spades, 600}, {S::Clubs, 400}});  // the whole bankroll still goes
  table.server.RequestBet({{S::Clubs, 10}});                     // but only once a round
  EXPECT_EQ(table.answers, 2);
  EXPECT_EQ(Bankroll(), 800);
  table.ExpectBooked();
}

TEST(HorseRaceServer, FreeChipsAreThreeTimesTheLastBetAbove3109AndAreAnnounced) {
  RaceTable table;
  int heard = 0;
  table.world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++heard; });
  UserController::GetInstance().LastBet(0, 42);
  EXPECT_EQ(testing::GrantFreeChips(table.server), 3235);
  UserController::GetInstance().LastBet(0, 1000);
  EXPECT_EQ(testing::GrantFreeChips(table.server), 6109);
  EXPECT_EQ(heard, 2);
  table.ExpectBooked();
}

}  // namespace
}  // namespace baize
