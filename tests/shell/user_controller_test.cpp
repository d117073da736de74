/*
 * Checks how the player's balances are bounded, damped, rounded, stored and loaded again. Two
 * figures run through it: the bankroll in play, and the money, which also counts chips held back
 * from play. BankRoll moves both, while SetBankRoll shifts chips between play and the held-back
 * part and leaves the money alone. A test builds its TestWorld before it asks for the controller,
 * and asks for the controller again after a Restart to see what storage kept.
 */
#include "shell/user_controller.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/app_clock.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

namespace Key = PlayerPrefKey;

// Amounts are written as text because some, such as 2640938750475477919784798344.5, fit neither a
// 64-bit integer nor a double exactly.
Money M(const char* text) { return Money::Parse(text).value(); }

// From 3000000000 to 3002000000 the gain of 2000000 is cut to 95%, giving 3001900000; the money
// then takes that gain of 1900000 through the same rule and keeps 1805000. The share kept depends
// on the scale: 50000000000 on top of 3000000000000 keeps 93%. The 10^9 bound is tested on the new
// value, so 997000000 to 1000000000 passes whole.
TEST(UserController, MoneyRulesClampDampAndRoundOnlyTheMoney) {
  struct Case {
    const char* start;  // money and bankroll, with no chips held back
    const char* set;    // the new bankroll a server hands over
    const char* bankRoll;
    const char* money;
  };
  // Falls are not damped. A half chip stays in the bankroll, and the money rounds it to the even
  // side, so 2345.5 gives 2346 and 2344.5 gives 2344. A debt of -3456 stands, one chip more sets
  // both figures to 0, and a huge value stops at a ceiling.
  const Case cases[] = {
      // A gain of exactly 10^6 is not above the bound; 2 x 10^6 is, and the money damps it again.
      {"3000000000", "3001000000", "3001000000", "3001000000"},
      {"3000000000", "3002000000", "3001900000", "3001805000"},
      // Damping starts above 10^9, whatever the scale of the gain.
      {"997000000", "1000000000", "1000000000", "1000000000"},
      {"997000001", "1000000001", "999850001", "999850001"},
      {"997000000", "1000000000.75", "999850000.7125", "999850001"},
      // A gain of a thirtieth of the balance or more is never damped.
      {"3000000000", "3100000000", "3100000000", "3100000000"},
      {"1900000000000", "2000000000000", "2000000000000", "2000000000000"},
      {"3000000000000", "3050000000000", "3046500000000", "3043245000000"},
      {"5000000000000000000", "4000000000000000000", "4000000000000000000", "4000000000000000000"},
      {"2345", "2345.5", "2345.5", "2346"},
      {"2345", "2344.5", "2344.5", "2344"},
      {"2345", "-3456", "-3456", "-3456"},
      {"2345", "-3457", "0", "0"},
      {"2345", "10000000000000000000000000000", "2640938750475477919784798344.5", "2640938750475477919784798344"},
  };
  for (const Case& c : cases) {
    testing::TestWorld world;
    UserController& user = UserController::GetInstance();
    user.BankRoll(M(c.start));
    // Getting from the default 2345 to a large start is itself a gain. It must arrive undamped, as
    // it does by being far above a thirtieth of 2345, or the case would measure from the wrong
    // balance.
    ASSERT_EQ(user.UserMoney(), M(c.start));
    user.BankRoll(M(c.set));
    EXPECT_EQ(user.BankRoll().ToString(), c.bankRoll) << c.start << " -> " << c.set;
    EXPECT_EQ(user.UserMoney().ToString(), c.money) << c.start << " -> " << c.set;
    EXPECT_EQ(user.HighestMoney(), std::max(M(c.start), user.UserMoney()));
  }
}

// What the rules let move is what the books hold, so that a round's books close at any balance.
TEST(UserController, ChipsMovedUnderTheMoneyRulesAreBookedAsTheyMoved) {
  // The ledger has to record the change that took place, not the amount asked for. The payout of
  // 2000000 adds 1900000, so that is its net; the stake of 6000 would reach -3655, below the
  // floor, so the bankroll ends at 0 and the net is -2345.
  struct Case {
    const char* start;
    ChipFlow flow;
    const char* amount;
    const char* bankRoll;
  };
  const Case cases[] = {
      {"2345", ChipFlow::Stake, "100", "2245"},
      {"3000000000", ChipFlow::Payout, "2000000", "3001900000"},  // a damped gain
      {"2345", ChipFlow::Stake, "6000", "0"},                     // past the floor
  };
  for (const Case& c : cases) {
    testing::TestWorld world;
    UserController& user = UserController::GetInstance();
    user.BankRoll(M(c.start));
    Utility::MoveChips(c.flow, M(c.amount));
    EXPECT_EQ(user.BankRoll().ToString(), c.bankRoll) << c.start;
    EXPECT_EQ(M(c.start) + BankrollLedger::Get().Net(), user.BankRoll()) << c.start;
  }
}

TEST(UserController, HeldBackChipsSurviveARestartAndSetBankRollNeverChangesTheMoney) {
  testing::TestWorld world;
  UserController* user = &UserController::GetInstance();
  user->BankRoll(10000);
  // This holds back 7500. The held-back part has to be stored too, since a bankroll of 2400 alone
  // could not give the money of 9900 after the restart.
  user->SetBankRoll(2500);
  EXPECT_EQ(user->UserMoney(), 10000);
  user->BankRoll(user->BankRoll() - 100);
  EXPECT_EQ(user->UserMoney(), 9900);
  world.Restart();
  user = &UserController::GetInstance();
  user->BankRoll(user->BankRoll() - 100);
  EXPECT_EQ(user->UserMoney(), 9800);

  // Taking all of a large money back into play is no gain to damp.
  user->BankRoll(2'000'000'000);
  user->SetBankRoll(1'980'000'000);
  // Through BankRoll this rise of 20000000 would be damped to 19000000, being less than a
  // thirtieth of 1980000000, which is 66000000.
  user->SetBankRoll(2'000'000'000);
  EXPECT_EQ(user->BankRoll(), 2'000'000'000);
  EXPECT_EQ(user->UserMoney(), 2'000'000'000);
}

TEST(UserController, ABankrollAboveTheMoneyMakesNoChipsAfterARestart) {
  testing::TestWorld world;
  UserController* user = &UserController::GetInstance();
  user->BankRoll(1000);
  // The request for 5000 is cut to the 1000 the player owns, so a loss of 100 after the restart
  // leaves 900.
  user->SetBankRoll(5000);
  EXPECT_EQ(user->BankRoll(), 1000);
  EXPECT_EQ(user->UserMoney(), 1000);
  world.Restart();
  user = &UserController::GetInstance();
  user->BankRoll(user->BankRoll() - 100);
  EXPECT_EQ(user->UserMoney(), 900) << "money is " << user->UserMoney().ToString();
}

// The setter announces the difference from the amount before: 1500 after 0, then 500 for the step
// from 1500 to 2000. The steps of 4.9 and 0.2 seconds land on either side of the box's five-second
// limit.
TEST(UserController, FreeBankrollChipsTellTheirRiseInABoxThatClosesItselfAndAreNotKept) {
  testing::TestWorld world;
  UserController& user = UserController::GetInstance();
  user.ChipFromFreeBankroll(1500);
  user.ChipFromFreeBankroll(2000);
  EXPECT_EQ(user.ChipFromFreeBankroll(), 2000);
  const std::vector<DialogItem*>& boxes = DialogManager::GetInstance().Items();
  ASSERT_EQ(boxes.size(), 2U);
  EXPECT_EQ(boxes[0]->Message(), "You have received 1500 chip");
  EXPECT_EQ(boxes[1]->Message(), "You have received 500 chip");
  EXPECT_FALSE(boxes[1]->GetNode().Find("cancel")->ActiveSelf()) << "one button only";
  world->StepSeconds(4.9);
  EXPECT_TRUE(boxes[1]->IsOpen());
  world->StepSeconds(0.2);
  EXPECT_FALSE(boxes[1]->IsOpen()) << "closes itself after five seconds";
  user.ChipFromFreeBankroll(100);
  world->StepSeconds(1);
  for (DialogItem* box : boxes) EXPECT_FALSE(box->IsShown()) << "a fall tells nothing";
  world.Restart();
  EXPECT_EQ(UserController::GetInstance().ChipFromFreeBankroll(), 0);
}

// 10^28 is cut to the ceiling, whose 28 whole digits and half chip must pass through storage
// unrounded; a double would keep about 16 digits.
TEST(UserController, AmountsComeBackExactlyAfterARestart) {
  testing::TestWorld world;
  UserController::GetInstance().BankRoll(M("10000000000000000000000000000"));
  world.Restart();
  EXPECT_EQ(UserController::GetInstance().BankRoll(), UserController::Ceiling());
  EXPECT_EQ(UserController::GetInstance().UserMoney().ToString(), "2640938750475477919784798344");

  UserController::GetInstance().BankRoll(M("2345.5"));  // half a chip apart: nothing was held back
  world.Restart();
  EXPECT_EQ(UserController::GetInstance().BankRoll().ToString(), "2345.5");
  EXPECT_EQ(UserController::GetInstance().UserMoney(), 2346);
}

TEST(UserController, LoadsDefaultsRepairsOddValuesAndMigratesIntegerForms) {
  struct Stored {
    const char* key;
    const char* text;  // stored as text, or else as the integer
    int whole = 0;
  };
  struct Case {
    std::vector<Stored> stored;
    const char* money;
    const char* bankRoll;
    const char* lastBet;
    const char* moneyKeyText;  // what the money's key holds as text afterwards ("-": no text)
    bool warns = false;
  };
  // Money that is zero or does not parse falls back to 2345, and its stored text stays as it was.
  // The bankroll of 0.5 gives way to the money, 5000. The integer 7777 is rewritten as text under
  // the same key, while an integer equal to the default 2345 gets no text.
  const std::vector<Case> cases = {
      {{}, "2345", "2345", "44", "-"},
      {{{"UserMoney", "0"}}, "2345", "2345", "44", "0"},
      {{{"UserMoney", "5000"}, {"UserBankRoll", "0.5"}}, "5000", "5000", "44", "5000"},
      {{{"UserMoney", "12abc"}, {"UserLastBet", ""}}, "2345", "2345", "44", "12abc", true},
      {{{"UserMoney", nullptr, 7777}, {"UserLastBet", nullptr, 250}}, "7777", "7777", "250", "7777"},
      {{{"UserMoney", nullptr, 2345}}, "2345", "2345", "44", "-"},
  };
  for (const Case& c : cases) {
    testing::TestWorld world;
    for (const Stored& s : c.stored) {
      s.text != nullptr ? world->Prefs().SetString(s.key, s.text) : world->Prefs().SetInt(s.key, s.whole);
    }
    UserController& user = UserController::GetInstance();
    SCOPED_TRACE(c.moneyKeyText);
    EXPECT_EQ(user.UserMoney().ToString(), c.money);
    EXPECT_EQ(user.BankRoll().ToString(), c.bankRoll);
    EXPECT_EQ(user.LastBet().ToString(), c.lastBet);
    EXPECT_EQ(world->Prefs().GetString(Key::UserMoney, "-"), c.moneyKeyText);
    EXPECT_EQ(world->GetLog().WarningCount() > 0, c.warns);
  }
  testing::TestWorld fresh;
  const UserController& user = UserController::GetInstance();
  EXPECT_EQ(user.HighestMoney(), 2345);
  EXPECT_EQ(user.TimeRefillMoney(), 10);
  EXPECT_EQ(user.CustomCardBackName(), "-1");
  EXPECT_EQ(user.UserID(), "");
  EXPECT_FALSE(MyPlayerDataSaver::DidChange());  // loading writes nothing
}

// The limit is strict: after exactly 120 seconds the answer is still no, and a single further
// frame turns it to yes.
TEST(UserController, TheMoreGamesNoticeWaitsMoreThanTwoMinutes) {
  testing::TestWorld world;
  world.SetUtcMillis(1'715'324'405'000);
  UserController& user = UserController::GetInstance();
  EXPECT_TRUE(user.CanShowMoreGameGuide());  // never shown
  MyPlayerDataSaver::SetLong(Key::LastTimeShowMoreGame, Utility::VietnamNowTicks());
  world->StepSeconds(120);
  EXPECT_FALSE(user.CanShowMoreGameGuide());
  world.Frames(1);
  EXPECT_TRUE(user.CanShowMoreGameGuide());
}

TEST(UserController, RemembersBetsRefillsAndHands) {
  testing::TestWorld world;
  UserController& user = UserController::GetInstance();
  // Slot 0 raises the bet of -5 to 1 as it is stored. Slot 3 stores the 0 and mends it on the next
  // read, which returns 42 and also writes it back.
  user.LastBet(0, -5);
  EXPECT_EQ(world->Prefs().GetString(Key::UserLastBet), "1");
  user.LastBet(3, 0);
  EXPECT_EQ(world->Prefs().GetString(Key::UserLastBet3), "0");
  EXPECT_EQ(user.LastBet(3), 42);
  EXPECT_EQ(world->Prefs().GetString(Key::UserLastBet3), "42");

  user.TimeRefillMoney(3);
  // Recharging puts the count back to 10, the same as a new player's, instead of adding to the 3.
  user.RechargeRefillMoney();
  EXPECT_EQ(world->Prefs().GetInt(Key::UserRefillMoneyCount), 10);

  const std::vector<int> five = {0, 4, 8, 12, 16};
  const std::vector<int> three = {51, 50, 49};
  // A highest hand gives way to a greater rank, and just as many card keys are written as the new
  // hand has. After the three cards ranked 410, card 0 is 51 while card 4 is still the 16 of the
  // first hand.
  user.LogHighestHand(five, 305, GameType::BLACKJACK);
  user.LogHighestHand(three, 305, GameType::BLACKJACK);  // a tie changes nothing
  user.LogHighestHand(three, 410, GameType::BLACKJACK);
  EXPECT_EQ(world->Prefs().GetInt("BlackjackPokerHighestHandRank"), 410);
  EXPECT_EQ(world->Prefs().GetInt("BlackjackPokerHighestHandCard0"), 51);
  EXPECT_EQ(world->Prefs().GetInt("BlackjackPokerHighestHandCard4"), 16);  // the longer hand's rest stays
  user.LogLowestHand(five, 5000, GameType::OMAHA_POKER);                   // nothing stored yet: always stored
  user.LogLowestHand(three, 5000, GameType::OMAHA_POKER);
  EXPECT_EQ(world->Prefs().GetInt("Omaha PokerPokerLowestHandRank"), 5000);
  EXPECT_EQ(world->Prefs().GetInt("Omaha PokerPokerLowestHandCard0"), 0);
}

}  // namespace
}  // namespace baize
