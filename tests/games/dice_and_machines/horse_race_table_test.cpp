// The horse race table through real taps: the bet booked with its win before the race shows it
// (the money panel holding the win back, leaving mid-race keeping it, a refill changing nothing
// of it), a bet the bankroll does not cover refused with betting going on, an empty bet refused,
// one round a race in the statistics; all-in at any bankroll, the offers as the panels open, the
// amounts and sounds of the sliders, the chips of a bet and of a win, the lanes' labels and the
// greyed start cards, and a pause the bars still leave and no message box stands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/dice_and_machines/horse_race/horse_race_bet_panel.h"
#include "games/dice_and_machines/horse_race/horse_race_client.h"
#include "games/dice_and_machines/horse_race/horse_race_views.h"
#include "shell/audio_name.h"
#include "shell/bankroll_ledger.h"
#include "shell/custom_slider.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "stats/stat_controller.h"
#include "tests/games/dice_and_machines/horse_race_deal.h"
#include "tests/support/driven_table.h"
#include "tests/support/recording_audio.h"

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
  CustomSlider& Picker(std::string_view name) const {
    engine::Node* node = driver_->GetWorld().LayerRoot(engine::Layer::GameUi).Find(name);
    EXPECT_NE(node, nullptr) << name;
    return *node->GetComponent<CustomSlider>();
  }
  // The picker's bar as a drag leaves it.
  static void Drag(CustomSlider& picker, float stop) {
    picker.GetNode().Require("slider").GetComponent<engine::Slider>()->SetValue(stop);
  }
  static void DragToEnd(CustomSlider& picker) {
    auto* bar = picker.GetNode().Require("slider").GetComponent<engine::Slider>();
    bar->SetValue(bar->Max());
  }
  Money ChipsOn(CardSuit suit) const {
    Money shown;
    for (const ChipRef& chip : table_->BetChips(suit)) {
      if (chip.Live()) shown += chip.chip->money;
    }
    return shown;
  }
  const std::string& Label(CardSuit suit) const {
    return table_->GetWidgets().labels[static_cast<size_t>(suit)]->Text();
  }
  static int OpenBoxes() {
    int open = 0;
    for (const DialogItem* item : DialogManager::GetInstance().Items()) open += item->IsOpen() ? 1 : 0;
    return open;
  }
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
    // No refill left: the offer as the panels open brings no chips until an ad is watched.
    UserController::GetInstance().TimeRefillMoney(0);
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

TEST_F(HorseRaceTableTest, AllInIsTakenToTheLastChipAtAnyBankroll) {
  struct Case {
    const char* what;
    const char* bankroll;
    bool several;
  };
  const Case cases[] = {{"past a float's whole numbers, one horse", "123456789", false},
                        {"past a 64-bit count, one horse", "20000000000000000000", false},
                        {"past a 64-bit count, several horses", "20000000000000000000", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(GameType::HORSE_RACE, *Money::Parse(c.bankroll));
    const Money bankroll = Bankroll();
    OpenBets();
    if (c.several) Expect("choose betTabs 1");
    DragToEnd(Picker(c.several ? "multiSlider0" : "singleSlider"));
    Expect("tap okBet");
    ASSERT_FALSE(table_->IsBetting());
    ASSERT_EQ(table_->ConfirmedBets().size(), 1U);
    EXPECT_EQ(table_->ConfirmedBets().at(0).bet, bankroll);
    EXPECT_EQ(BankrollLedger::Get().stakes, bankroll);
    EXPECT_EQ(BankrollLedger::Get().gifts, 0) << "no free refill for a bet the bankroll covers";
  }
}

TEST_F(HorseRaceTableTest, ThePanelsOfferFreeChipsAsTheyOpenBelowWhatEachTabNeeds) {
  struct Case {
    const char* what;
    Money bankroll;
    int refills;
    int offers;     // boxes open once the panels are ready
    Money amounts;  // the one-horse amount then
  };
  const Money refill = GameSetting::DEFAULT_ADS_MONEY * 3 + 42;
  const Case cases[] = {{"below 3: several, then one", 2, 0, 2, 1},
                        {"below 12: several only", 5, 0, 1, 2},
                        {"enough for both", 100, 0, 0, 50},
                        {"a refill at the first offer covers the second", 2, 10, 1, (refill + 2) / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(GameType::HORSE_RACE, c.bankroll);
    UserController::GetInstance().TimeRefillMoney(c.refills);
    UserController::GetInstance().LastBet(0, 42);
    testing::StackRace(driver_->GetWorld(), {kSpadesAtSevenToOne}, kSpadesRun);
    Expect("tap deal");
    RaceUntil([this] { return table_->GetWidgets().skip->GetNode().ActiveSelf(); });
    EXPECT_EQ(OpenBoxes(), c.offers);
    EXPECT_EQ(Picker("singleSlider").GetCurrentValue(), c.amounts.Truncate());
  }
}

TEST_F(HorseRaceTableTest, TheSlidersStepInWholeChipsTypeOnlyForThePlayerAndAFreeRefillHalvesTheOneHorseAmount) {
  Open(GameType::HORSE_RACE, 1000);
  UserController::GetInstance().LastBet(0, 42);
  testing::RecordingAudio& audio = testing::RecordingAudio::InstallIn(driver_->GetWorld());
  OpenBets();
  const auto count = [&audio](std::string_view clip) {
    return std::count_if(audio.plays.begin(), audio.plays.end(),
                         [clip](const auto& play) { return play.clip == clip; });
  };
  EXPECT_EQ(count(AudioName::KEYBOARD_TYPING2), 0) << "the panels set by the table";
  CustomSlider& one = Picker("singleSlider");
  ASSERT_EQ(one.GetCurrentValue(), 500);
  const auto taps = count(AudioName::BUTTON_TAP);
  one.OnClickPlus();
  one.OnClickPlus();
  EXPECT_EQ(one.GetCurrentValue(), 550) << "each step of 1000 / 39 cut to whole chips";
  EXPECT_EQ(count(AudioName::BUTTON_TAP), taps + 2);
  EXPECT_EQ(count(AudioName::KEYBOARD_TYPING2), 1) << "at most once in a tenth of a second";
  Expect("wait 0.2");
  Drag(one, 700);
  EXPECT_EQ(count(AudioName::KEYBOARD_TYPING2), 2);
  Expect("choose betTabs 1");
  const auto tabbed = count(AudioName::BUTTON_TAP);
  Picker("multiSlider1").OnClickPlus();
  EXPECT_EQ(Picker("multiSlider1").GetNode().Require("amount").Text(), "100") << "plain digits";
  EXPECT_EQ(count(AudioName::KEYBOARD_TYPING2), 2) << "the several sliders never type";
  EXPECT_EQ(count(AudioName::BUTTON_TAP), tabbed + 1);

  const Money free = HorseRaceServer::FreeChipsAmount();
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::WatchAdsReceiveMoney);
  EXPECT_EQ(Bankroll(), Money(1000) + free);
  EXPECT_EQ(one.GetCurrentValue(), (Bankroll() / 2).Truncate());
  EXPECT_EQ(Picker("multiSlider1").GetCurrentValue(), 100) << "the several keep their amounts";
}

TEST_F(HorseRaceTableTest, ABetStandsAsThreeStacksOfAThirdAndAWinAsOneStackAUnitOfOdds) {
  Open(GameType::HORSE_RACE, 1000);
  OpenBets();
  Expect("choose betTabs 1");
  Drag(Picker("multiSlider0"), 100);  // spades, at 7:1, win
  Drag(Picker("multiSlider3"), 2);    // hearts lose
  Expect("tap okBet");
  ASSERT_FALSE(table_->IsBetting());
  RaceUntil([this] { return table_->GetWidgets().track->Squares(CardSuit::Spades) >= 1; });
  EXPECT_EQ(ChipsOn(CardSuit::Spades), 99) << "three stacks of 33, the remainder not shown";
  EXPECT_EQ(ChipsOn(CardSuit::Hearts), 2) << "one stack below 3 chips";
  RaceUntil([this] { return ChipsOn(CardSuit::Spades) >= 99 + 700; });
  EXPECT_EQ(ChipsOn(CardSuit::Spades), 99 + 700) << "seven stacks of 100";
  EXPECT_EQ(ChipsOn(CardSuit::Hearts), 0) << "the lost bet went to the house";
}

TEST_F(HorseRaceTableTest, EachLandingShowsItsSuitsFinalLabelAndSkipGreysOnlyTheCardsWhoseIconFlew) {
  Open(GameType::HORSE_RACE, 1000);
  testing::StackRace(driver_->GetWorld(), {kSpadesAtSevenToOne}, kSpadesRun);
  Expect("tap deal");
  RaceUntil([this] {
    const std::string& label = Label(CardSuit::Spades);
    return !label.empty() && label != "Suit appear : 0\nPayout: 1:1";
  });
  EXPECT_EQ(Label(CardSuit::Spades), "Suit appear : 4\nPayout: 7:1") << "the final count, not the first icon";
  EXPECT_EQ(Label(CardSuit::Hearts), "Suit appear : 0\nPayout: 1:1");
  Expect("tap skip");
  EXPECT_EQ(Label(CardSuit::Hearts), "Suit appear : 3\nPayout: 5:1");
  EXPECT_EQ(Label(CardSuit::Clubs), "Suit appear : 0\nPayout: 1:1");
  const HorseRaceCards& cards = *table_->GetWidgets().cards;
  EXPECT_TRUE(cards.Greyed(0));
  EXPECT_FALSE(cards.Greyed(6)) << "its icon never flew";
}

TEST_F(HorseRaceTableTest, APausedTableLeavesTheBarsFreeATapThereRunsTheRaceOnAndLeavingRestoresTheClock) {
  for (const bool viaBar : {false, true}) {
    SCOPED_TRACE(viaBar ? "the menu tapped" : "the table left");
    Open(GameType::HORSE_RACE, 1000);
    DealAndOpenBets();
    TapWhenShown("pause");
    EXPECT_TRUE(table_->Paused());
    EXPECT_EQ(driver_->GetWorld().GetClock().TimeScale(), 0);
    if (!viaBar) {
      Expect("open HorseRace");
      EXPECT_EQ(driver_->GetWorld().GetClock().TimeScale(), 1);
      continue;
    }
    ASSERT_TRUE(CanTap("menu")) << "the mask covers the felt, not the bars";
    Expect("tap menu");
    EXPECT_FALSE(table_->Paused());
    EXPECT_EQ(driver_->GetWorld().GetClock().TimeScale(), 1);
  }
}

// A box over a stopped race would stop half drawn and take every tap: one that shows while the
// race is paused (a reward a moment after its offer) runs the race on, and a pause tapped while a
// box still grows waits. Either way the box is answered and the race ends.
TEST_F(HorseRaceTableTest, AMessageBoxNeverStandsOverAStoppedRace) {
  for (const bool boxFirst : {false, true}) {
    SCOPED_TRACE(boxFirst ? "pause tapped as a box grows" : "a box shown while paused");
    Open(GameType::HORSE_RACE, 1000);
    DealAndOpenBets();
    if (boxFirst) {
      RaceUntil([this] { return CanTap("pause"); });
      DialogManager::Show("You have receive 6218");
      Expect("tap pause");  // the box has only begun to grow
    } else {
      TapWhenShown("pause");
      ASSERT_TRUE(table_->Paused());
      DialogManager::Show("You have receive 6218");
    }
    Expect("wait 1");
    EXPECT_FALSE(table_->Paused());
    EXPECT_EQ(driver_->GetWorld().GetClock().TimeScale(), 1);
    TapWhenShown("confirm", 5);
    RaceUntil([this] { return !table_->InRound(); });
  }
}

// The same for the rules page: a pause tapped while it still grows waits, so that its OK can be
// reached and the race ends.
TEST_F(HorseRaceTableTest, APauseTappedAsTheRulesPageGrowsWaits) {
  Open(GameType::HORSE_RACE, 1000);
  DealAndOpenBets();
  RaceUntil([this] { return CanTap("pause"); });
  Expect("tap help");
  Expect("tap pause");  // the page has only begun to grow
  Expect("wait 1");
  EXPECT_FALSE(table_->Paused());
  EXPECT_EQ(driver_->GetWorld().GetClock().TimeScale(), 1);
  TapWhenShown("confirm", 5);
  RaceUntil([this] { return !table_->InRound(); });
}

}  // namespace
}  // namespace baize
