// The horse race table through real taps: the bet booked with its win before the race shows it
// (the money panel holding the win back, leaving mid-race keeping it, a refill changing nothing
// of it), a bet the bankroll does not cover refused with betting going on, an empty bet refused,
// and one round a race in the statistics.
#include <gtest/gtest.h>

#include <string>

#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"
#include "games/dice_and_machines/horse_race/horse_race_client.h"
#include "games/dice_and_machines/horse_race/horse_race_views.h"
#include "shell/bankroll_ledger.h"
#include "shell/messenger_define.h"
#include "stats/stat_controller.h"
#include "tests/games/dice_and_machines/horse_race_deal.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

// Four spades and three hearts start (spades 7:1); the race is eight spades in a row.
constexpr std::string_view kSpadesAtSevenToOne = "2s 3s 4s 5s 2h 3h 4h";
constexpr std::string_view kSpadesRun = "6s 7s 8s 9s Ts Js Qs Ks";

class HorseRaceTableTest : public testing::DrivenTable<HorseRaceClient> {
 protected:
  // Deals the stacked race and opens the popup on the one-horse tab.
  void OpenBets() {
    testing::StackRace(driver_->GetWorld(), {kSpadesAtSevenToOne}, kSpadesRun);
    TapWhenShown("deal");  // the deal tests no bankroll
    TapWhenShown("skip");
    TapWhenShown("startBet");
    for (double waited = 0; !CanTap("okBet"); waited += 0.1) {
      ASSERT_LT(waited, 10) << "the popup never opened";
      Expect("wait 0.1");
    }
  }
  // Half the bankroll on spades, as the popup opens.
  void DealAndOpenBets() {
    OpenBets();
    Expect("tap okBet");
  }
  void RaceUntil(const std::function<bool()>& done, double patience = 90) {
    for (double waited = 0; !done(); waited += 0.1) {
      ASSERT_LT(waited, patience) << "the race never got there";
      Expect("wait 0.1");
    }
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
};

TEST_F(HorseRaceTableTest, TheWinIsBookedAtTheBetHeldBackUntilShownAndKeptWhenTheTableCloses) {
  Open(GameType::HORSE_RACE, 1000);
  DealAndOpenBets();
  // Half the bankroll on spades opens the popup; at 7:1 it brings 500 + 3,500 back at once.
  ASSERT_FALSE(table_->IsBetting());
  RaceUntil([this] { return table_->GetWidgets().track->Squares(CardSuit::Spades) >= 2; });
  EXPECT_EQ(Bankroll(), 4500);
  EXPECT_EQ(Shown(), 500) << "the win shows only once the race has";
  Expect("open HorseRace");  // leaving mid-race
  EXPECT_EQ(Bankroll(), 4500);
}

TEST_F(HorseRaceTableTest, ARefillDuringTheRaceChangesNothingOfTheWinAndTheRoundCountsOnce) {
  Open(GameType::HORSE_RACE, 1000);
  StatReporter::BaseStatReporter& stats = StatController::HorseRace();
  const int rounds = stats.GetRound();
  const int wins = stats.GetWin();
  DealAndOpenBets();
  RaceUntil([this] { return table_->GetWidgets().track->Squares(CardSuit::Spades) >= 1; });
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  const Money refill = HorseRaceServer::FreeChipsAmount();
  EXPECT_EQ(Bankroll(), Money(4500) + refill);
  EXPECT_EQ(table_->ConfirmedBets().at(0).bet, 500) << "the bets confirmed are the ones paid";
  RaceUntil([this] { return !table_->InRound(); });
  EXPECT_EQ(Bankroll(), Money(4500) + refill);
  EXPECT_EQ(Shown(), Bankroll());
  EXPECT_EQ(stats.GetRound(), rounds + 1);
  EXPECT_EQ(stats.GetWin(), wins + 1);
}

TEST_F(HorseRaceTableTest, ABetAboveTheBankrollOrNoBetIsRefusedAndBettingGoesOn) {
  struct Case {
    const char* what;
    Money bankroll;
    bool several;  // the several-horses tab, every amount at 0
  };
  const Case cases[] = {{"one chip, the least, above a bankroll of 0", 0, false}, {"no bet", 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(GameType::HORSE_RACE, c.bankroll);
    OpenBets();
    if (c.several) Expect("choose betTabs 1");
    Expect("tap okBet");
    Expect("wait 1");
    EXPECT_TRUE(table_->IsBetting());
    EXPECT_TRUE(table_->ConfirmedBets().empty());
    EXPECT_EQ(BankrollLedger::Get().stakes, 0);
    EXPECT_TRUE(table_->GetWidgets().betPanel->Shown());
  }
}

}  // namespace
}  // namespace baize
