// Let It Ride through its server alone, on stacked decks: the pays on the bets still in play after
// each withdrawal, the pay over every five-card hand, which cards each bonus is settled on, the
// three-card table a restart keeps, the round gate, the jackpot class and the free chips.
#include "games/house_poker/let_it_ride/let_it_ride_server.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/game_setting.h"
#include "shell/user_controller.h"
#include "tablekit/table_settings.h"
#include "tests/cards/card_names.h"
#include "tests/games/house_poker/house_poker_round.h"

namespace baize {
namespace {

using testing::Bankroll;

// The table's side: records every answer, and books the jackpot when the end arrives.
struct RideTable final : LetItRideListener, testing::StackedTable {
  RideTable() : server(*world, *this) {}

  void OnResponse(StreetDeal response) override {
    ++answers;
    deal = std::move(response);
  }
  void OnResponse(StreetCard response) override {
    ++answers;
    turn = response;
  }
  // The order of the steps matters: the jackpot class is read and the bankroll noted before
  // BookJackpot runs, so settled holds the hand's own pay and what the pot adds cannot disturb a
  // comparison with it.
  void OnResponse(StreetResult response) override {
    ++answers;
    jackpot = server.GetPokerJackpotType();
    settled = Bankroll();
    BookJackpot(jackpot);
    end = std::move(response);
  }
  void OnResponse(StreetFold /*fold*/) override {}

  // Deals the cards (the player's three, the two community cards, the bonus card) with the fee.
  void Deal(std::string_view cards, Money threeCard = 0, Money sixCard = 0) {
    StackDeck(cards);
    TakeJackpotFee();
    // Noted after the fee and before the stakes, so that a test can measure what the deal itself
    // takes: 30 for the three bets, 40 with both bonuses at 5.
    afterFee = Bankroll();
    server.RequestDealCard(kBet, threeCard, sixCard);
  }
  // W withdraws the decision's spot, R lets it ride.
  void Decide(std::string_view decisions) {
    // The place in the string decides the spot: the first letter speaks for spot 1 and the second
    // for spot 2. In "RW" the R clears first, so the W asks for spot 2.
    bool first = true;
    for (const char decision : decisions) {
      if (decision == 'W') server.RequestWithdraw(first);
      if (decision == 'R') server.RequestContinue();
      first = false;
    }
  }

  static constexpr int kBet = 10;
  LetItRideServer server;
  Money afterFee;
  Money settled;  // the bankroll as the end arrives, before its jackpot
  int answers = 0;
  std::optional<StreetDeal> deal;
  std::optional<StreetCard> turn;
  std::optional<StreetResult> end;
  PokerJackpotType jackpot = PokerJackpotType::None;
};

TEST(LetItRideServer, TheFiveCardsPayEachBetStillInPlayAfterTheWithdrawals) {
  struct Case {
    const char* name;
    const char* cards;
    const char* decisions;
    // Equals 10 x bets x (multiplier + 1). Three bets kept on a flush give 10 x 3 x 9 = 270; a
    // multiplier of -1 gives 0, so the losing rows follow the same rule.
    int credited;  // by the settlement, stakes included, bet 10
    int bets;
    int multiplier;
    PokerJackpotType jackpot;
  };
  using J = PokerJackpotType;
  const Case cases[] = {
      {"a flush, all kept", "2h 5h 9h Jh Kh", "RR", 270, 3, 8, J::Flush},
      {"a flush, both withdrawn", "2h 5h 9h Jh Kh", "WW", 90, 1, 8, J::Flush},
      {"tens, spot 1 withdrawn", "Th Td 2c 5s 9h", "WR", 40, 2, 1, J::None},
      {"tens, spot 2 withdrawn", "Th Td 2c 5s 9h", "RW", 40, 2, 1, J::None},
      {"aces, all kept", "Ah 3d Ac 5s 9h", "RR", 60, 3, 1, J::None},
      {"nines: no pay", "9h 9d 2c 5s Kh", "RR", 0, 3, -1, J::None},
      {"ace high: no pay", "Ah Qd 2c 5s 9h", "WW", 0, 1, -1, J::None},
      {"two pair", "9h 9d 2c 2s Kh", "RR", 90, 3, 2, J::None},
      {"a straight", "9h Td Jc Qs Kh", "RR", 180, 3, 5, J::None},
      {"a full house", "9h 9d 9c 2s 2h", "WR", 240, 2, 11, J::FullHouse},
      {"four of a kind", "9h 9d 9c 9s 2h", "RR", 1530, 3, 50, J::FourOfKind},
      {"a royal, all kept", "As Ks Qs Js Ts", "RR", 30030, 3, 1000, J::RoyalFlush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RideTable table;
    table.Deal(std::string(c.cards) + " 2d");
    const Money afterDeal = Bankroll();
    EXPECT_EQ(afterDeal, table.afterFee - Money(30));
    table.Decide(c.decisions);
    ASSERT_TRUE(table.end.has_value());
    // Each withdrawn bet comes back before the settlement, so it has to be taken off to leave the
    // settlement alone. For the flush with both withdrawn the bankroll rises by 110 after the
    // deal: 20 returned and 90 credited.
    const Money returned = Money(RideTable::kBet * (3 - c.bets));
    EXPECT_EQ(table.settled - afterDeal - returned, Money(c.credited));
    EXPECT_EQ(table.end->booked, Money(c.credited));
    EXPECT_EQ(table.end->staked, Money(RideTable::kBet * c.bets));
    EXPECT_EQ(table.end->pays, c.multiplier);
    EXPECT_EQ(table.jackpot, c.jackpot) << "the five, whatever was withdrawn";
    EXPECT_EQ(table.answers, 3);
    EXPECT_EQ(table.server.GetCurrentRound(), LetItRideRound::Entry);
    table.ExpectBooked();
  }
}

TEST(LetItRideServer, EachDecisionIsTakenOnceAndTheSecondSettlesTheHandAtOnce) {
  RideTable table;
  table.Deal("Th Td 2c 5s 9h 2d");
  EXPECT_FALSE(table.turn.has_value());
  table.server.RequestWithdraw(false);  // spot 2 before the first decision: nothing
  EXPECT_EQ(table.answers, 1);
  const Money before = Bankroll();
  table.server.RequestWithdraw(true);
  ASSERT_TRUE(table.turn.has_value());
  EXPECT_EQ(table.turn->returned, Money(RideTable::kBet));
  EXPECT_EQ(Bankroll(), before + Money(10));
  table.server.RequestWithdraw(true);  // a second spot-1 withdrawal books nothing
  EXPECT_EQ(Bankroll(), before + Money(10));
  EXPECT_EQ(table.answers, 2);
  EXPECT_EQ(table.server.GetCurrentRound(), LetItRideRound::Second);
  // Spot 1 is gone, so the tens pay two bets at 1 to 1: 2 x 10 x 2 = 40, on top of the 10 already
  // returned.
  table.server.RequestContinue();
  ASSERT_TRUE(table.end.has_value());
  EXPECT_EQ(Bankroll(), before + Money(10 + 40)) << "settled by the request that decides it";
  // With the hand over, both kinds of request must be ignored, or a bet could be paid or returned
  // twice.
  const int answers = table.answers;
  table.server.RequestContinue();
  table.server.RequestWithdraw(false);
  EXPECT_EQ(table.answers, answers);
  EXPECT_EQ(Bankroll(), before + Money(50));
  table.ExpectBooked();
}

TEST(LetItRideServer, TheThreeCardBonusIsThePlayersThreeAtTheDealAndTheSixCardTheFiveWithOneMore) {
  struct Case {
    const char* name;
    const char* cards;  // the player's three, the community two, the bonus card
    int threeCardPays;  // the three-card factor on the table in force (2)
    int sixCardValue;
    int sixCardPays;
  };
  // The first two rows both end as a pair of kings over six cards, 113, yet only the first pays
  // the three-card bonus, since both its kings are among the player's three. In the last row the
  // bonus card turns that pair into trips, 313.
  const Case cases[] = {
      {"K-K-4: a pair of the player's own", "Ks Kh 4d 9c 2s 7h", 1, 113, 0},
      {"a pair only with the community cards: none", "Ks Qh 4d Kc 2s 7h", 0, 113, 0},
      {"suited A-K-Q, then the royal and its nine", "As Ks Qs Js Ts 9s", 50, 1900, 20000},
      {"trips with the bonus card only", "Ks Kh 4d 9c 2s Kd", 1, 313, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RideTable table;
    table.Deal(c.cards, 5, 5);
    ASSERT_TRUE(table.deal.has_value());
    EXPECT_EQ(table.deal->threeCard.payout, c.threeCardPays);
    // The test of the factor is needed because a losing bonus returns nothing: with a factor of 0
    // the sum alone would give back the stake of 5. A factor of 50 gives 5 + 250 = 255.
    const Money threeWin = c.threeCardPays > 0 ? Money(5 + 5 * c.threeCardPays) : Money(0);
    EXPECT_EQ(table.deal->threeCard.winMoney, threeWin);
    EXPECT_EQ(Bankroll(), table.afterFee - Money(40) + threeWin) << "paid with the deal";
    table.Decide("RR");
    ASSERT_TRUE(table.end.has_value());
    EXPECT_EQ(table.end->sixCard.hand.handRank, c.sixCardValue);
    EXPECT_EQ(table.end->sixCard.payout, c.sixCardPays);
    table.ExpectBooked();
  }
}

// Check of the pay rule: staking 1 on every final five-card hand.
TEST(LetItRideServer, OverEveryFiveCardHandABetKeptReturnsWhatThePayRuleGives) {
  int64_t net = 0;
  int64_t won = 0;
  int64_t lost = 0;
  testing::ForEachHand<5>([&](std::span<const int> five) {
    const int pays = LetItRideServer::kPays.OfCards(five);
    // A losing hand must pay exactly -1 for net to equal won less lost, because lost counts hands
    // while net adds the pay itself.
    net += pays;
    if (pays > 0) won += pays;
    if (pays < 0) ++lost;
  });
  EXPECT_EQ(won, 1'009'688) << "units won";
  EXPECT_EQ(lost, 1'978'380) << "hands lost";
  // Over the 2,598,960 hands this is about 0.37 of a unit lost for each unit kept to the end;
  // withdrawals play no part in the figure.
  EXPECT_EQ(net, -968'692);
}

TEST(LetItRideServer, TheThreeCardTableChosenSurvivesARestartAndTheSwitchKeepsIt) {
  testing::StackedTable stacked;
  // The table is stored before the restart and loaded after it, so finding 3 again shows that the
  // choice outlived it.
  StoreThreeCardTable(GameType::LET_IT_RIDE, 3);
  stacked.world.Restart();
  TableSettings settings = TableSettings::Load(GameType::LET_IT_RIDE, std::vector{TableSwitch::ThreeCardBet});
  EXPECT_TRUE(settings.threeCardBet);
  EXPECT_EQ(settings.threeCardTable, 3);
  EXPECT_EQ(PayOut(settings.ThreeCardTable(), 914), 200);
  StoreSwitch(TableSwitch::ThreeCardBet, GameType::LET_IT_RIDE, false);
  settings = TableSettings::Load(GameType::LET_IT_RIDE, std::vector{TableSwitch::ThreeCardBet});
  EXPECT_FALSE(settings.threeCardBet);
  EXPECT_EQ(settings.threeCardTable, 3) << "switching the bet off chose another table";
}

TEST(LetItRideServer, FreeChipsAreThreeBetsAndTheRewardTheLastBetBeforeAnyHand) {
  RideTable table;
  // No hand has been dealt yet, so the bet comes from the user's last bet: 3 x 20 = 60. After the
  // deal the table's own bet of 10 takes over: 3 x 10 = 30.
  UserController::GetInstance().LastBet(0, 20);
  EXPECT_EQ(testing::GrantFreeChips(table.server), GameSetting::DEFAULT_ADS_MONEY + Money(60));
  table.Deal("Th Td 2c 5s 9h 2d");
  EXPECT_EQ(testing::GrantFreeChips(table.server), GameSetting::DEFAULT_ADS_MONEY + Money(30));
}

}  // namespace
}  // namespace baize
