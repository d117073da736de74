// The Hi-Lo table played through real taps on a stacked deck: what a round leaves in the bankroll
// and the statistics (every guess a round, the streak offered at the end), a collect booked before
// it is shown surviving a table left meanwhile, and the table at every window shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <variant>

#include "games/baccarat_war/hi_lo/hi_lo_scene_controller.h"
#include "games/baccarat_war/hi_lo/hi_lo_views.h"
#include "shell/bankroll_ledger.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/games/house_poker/house_poker_round.h"
#include "tests/support/driven_table.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

constexpr int kBankroll = 1000;

class HiLoTableTest : public testing::DrivenTable<HiLoSceneController> {
 protected:
  void Reopen() {
    Open(GameType::HIGH_LOW, kBankroll);
    ASSERT_EQ(Bankroll(), Money(kBankroll));
  }
  void Ante(int chips5) {
    for (int i = 0; i < chips5; ++i) Expect("tap chip5");
    TapWhenShown("deal");
  }
  // Until the guess buttons take a tap again, or the round is over.
  void AwaitGuess() {
    for (double waited = 0; !CanTap("higher") && table_->Flow().Phase() != HousePhase::Ante; waited += 0.1) {
      ASSERT_LT(waited, 60) << "the next guess never came";
      Expect("wait 0.1");
    }
  }
  void Guess(const char* direction) {
    TapWhenShown(direction, 60);
    AwaitGuess();
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  // The next draws from what is left of the deck the server keeps across rounds.
  void DealFromKept(std::string_view cards) {
    std::vector<int> deck = table_->Server().ListCard();
    std::deque<int> picks;
    for (const int card : testing::Cards(cards)) {
      const auto at = std::find(deck.begin(), deck.end(), card);
      ASSERT_NE(at, deck.end());
      picks.push_back(static_cast<int>(at - deck.begin()));
      deck.erase(at);
    }
    driver_->GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(std::move(picks)));
  }
};

// Ante 10 on a seven: higher (a nine, 17), higher (a jack, 44.2), lower (a four, 50.83), then
// higher on the four answered by a two: the stake is lost, nothing credited; four rounds, three
// wins, a loss and a streak of three.
TEST_F(HiLoTableTest, ThreeRightGuessesThenALossCountFourRoundsAndAStreakOfThree) {
  Reopen();
  Deal("7s 9h Jd 4c 2d");
  Ante(2);
  AwaitGuess();
  EXPECT_EQ(Bankroll(), Money(kBankroll - 10));
  Guess("higher");
  EXPECT_EQ(table_->CurrentStreak(), 1);
  Guess("higher");
  Guess("lower");
  EXPECT_EQ(table_->Server().Stake(), *Money::Parse("50.83"));
  EXPECT_TRUE(CanTap("collect"));
  TapWhenShown("higher");
  FinishHand();
  EXPECT_EQ(Bankroll(), Money(kBankroll - 10));
  EXPECT_EQ(Shown(), Bankroll());
  const auto& stats = StatController::HighLow();
  EXPECT_EQ(stats.GetRound(), 4);
  EXPECT_EQ(stats.GetWin(), 3);
  EXPECT_EQ(stats.GetLose(), 1);
  EXPECT_EQ(stats.GetHighestStreak(), 3);
  EXPECT_EQ(BankrollLedger::Get().payouts, Money(0));
}

// 25 won at 1.7 collects 42, booked at the tap: the money panel holds it back until the chips
// go, and a table left at once has lost nothing.
TEST_F(HiLoTableTest, ACollectIsBookedAtTheTapAndSurvivesLeavingTheTable) {
  Reopen();
  Deal("7s 9h");
  Ante(5);
  AwaitGuess();
  Guess("higher");
  TapWhenShown("collect");
  EXPECT_EQ(Bankroll(), Money(kBankroll - 25 + 42));
  EXPECT_EQ(Shown(), Money(kBankroll - 25));
  FinishHand();
  EXPECT_EQ(Shown(), Money(kBankroll + 17));
  EXPECT_EQ(StatController::HighLow().GetBiggestWin(), Money(42));

  DealFromKept("5s 9c");
  TapWhenShown("lastBet");
  TapWhenShown("deal");
  AwaitGuess();
  Guess("higher");
  TapWhenShown("collect");
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), Money(kBankroll + 17 - 25 + 32)) << "25 at 1.3 collects 32";
}

// A stake the player could collect is his: a table left after a right guess collects it (25 at
// 1.7, 42), with its streak recorded; one left before any guess has lost its ante, as a fold.
TEST_F(HiLoTableTest, ATableLeftAfterARightGuessCollectsTheStake) {
  Reopen();
  Deal("7s 9h");
  Ante(5);
  AwaitGuess();
  Guess("higher");
  Expect("scene TestScene");
  Expect("wait 1");
  EXPECT_EQ(Bankroll(), Money(kBankroll - 25 + 42));
  EXPECT_EQ(BankrollLedger::Get().payouts, Money(42));
  EXPECT_EQ(StatController::HighLow().GetHighestStreak(), 1);

  Reopen();
  Deal("7s 9h");
  Ante(5);
  AwaitGuess();
  Expect("scene TestScene");
  Expect("wait 1");
  EXPECT_EQ(Bankroll(), Money(kBankroll - 25));
}

// In a round the running stake stands for the ante, whose panel comes back at the round's end;
// the factors read as multipliers and stay up through a win until the next up card's replace
// them; the best streak is the one recorded, which takes in a streak only when its round ends.
TEST_F(HiLoTableTest, TheRoundsPanelsShowTheStakeTheFactorsAndTheRecordedBestStreak) {
  Reopen();
  Deal("7s 9h 3d");
  Ante(2);
  const auto& w = table_->GetWidgets();
  const auto text = [](const engine::Node* node) { return std::get<std::string>(node->Property("text")); };
  EXPECT_FALSE(w.ante->GetNode().ActiveSelf()) << "the ante panel goes at the deal";
  AwaitGuess();
  EXPECT_FALSE(w.ante->GetNode().ActiveSelf());
  EXPECT_EQ(text(w.factorHigh), "x1.7");
  EXPECT_EQ(text(w.factorLow), "x1.7");
  TapWhenShown("higher");
  for (double waited = 0; !CanTap("higher"); waited += 0.05) {
    ASSERT_LT(waited, 60);
    EXPECT_TRUE(w.factorHigh->ActiveSelf()) << "the factors never blink off, at " << waited;
    Expect("wait 0.05");
  }
  EXPECT_EQ(text(w.factorHigh), "x2.6");
  EXPECT_EQ(text(w.factorLow), "x1.3");
  EXPECT_EQ(text(w.streak), "1");
  EXPECT_EQ(text(w.bestStreak), "0") << "the best streak waits for the round's end";
  TapWhenShown("higher");
  FinishHand();
  EXPECT_TRUE(w.ante->GetNode().ActiveSelf());
  EXPECT_EQ(StatController::HighLow().GetHighestStreak(), 1);
}

// Each tray chip stands on the ante as itself, whatever its value.
TEST_F(HiLoTableTest, TheAnteStackShowsEveryTrayChipAsItself) {
  Open(GameType::HIGH_LOW, 1'000'000);
  for (const int64_t chip : {500, 5'000}) {
    SCOPED_TRACE(chip);
    Expect("tap chip" + std::to_string(chip));
    Expect("wait 1");
    const ChipStack& stack = table_->GetWidgets().chips->Ante().Chips();
    ASSERT_EQ(stack.size(), 1U);
    EXPECT_EQ(stack.front().chip->money, chip);
    TapWhenShown("clear");
    Expect("wait 1");
  }
}

// At every shape of window, while betting, guessing and at the result.
TEST_F(HiLoTableTest, TheTableHoldsToTheWindowAtEveryShapeThroughARound) {
  Reopen();
  Deal("7s 9h");
  QQuickWindow& window = driver_->Host().Window();
  const auto settle = [this] { Expect("wait 0.2"); };
  Expect("tap chip5");
  {
    SCOPED_TRACE("betting");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("deal");
  AwaitGuess();
  Guess("higher");
  {
    SCOPED_TRACE("guessing");
    testing::CheckAtEveryShape(window, settle);
  }
  TapWhenShown("collect");
  Expect("wait 1");
  SCOPED_TRACE("the result");
  testing::CheckAtEveryShape(window, settle);
}

}  // namespace
}  // namespace baize
