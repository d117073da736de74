// The Sic Bo table played through real taps with the dice stacked: what a roll leaves in the
// bankroll and shows when, that leaving or clearing the board never costs a chip, and that no tap
// the board cannot take changes it.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <variant>
#include <vector>

#include "engine/world.h"
#include "games/dice_and_machines/sicbo/sicbo_dice_shaker.h"
#include "games/dice_and_machines/sicbo/sicbo_game_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_tray.h"
#include "tests/support/driven_table.h"
#include "tests/tablekit/table_fakes.h"

namespace baize {
namespace {

using T = SicboBetSlotType;

std::string SpotName(T type) { return "spot" + std::to_string(SpotIndex(type)); }

class SicboTableTest : public testing::DrivenTable<SicboGameController> {
 protected:
  void OpenWith(const Money& bankroll) { Open(GameType::SICBO, bankroll); }
  void Roll(const SicboDice& dice) {
    driver_->GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(std::deque<int>{dice[0], dice[1], dice[2]}));
  }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  void FinishRound(double patience = 60) {
    for (double waited = 0; table_->Flow().Phase() != BoardPhase::Betting; waited += 0.1) {
      ASSERT_LT(waited, patience) << "the round never ended";
      Expect("wait 0.1");
    }
  }
  // The board's total, as the flow, the stake label and the spots each tell it.
  void ExpectBoard(const Money& total) {
    EXPECT_EQ(table_->Flow().Total(), total);
    EXPECT_EQ(table_->StakeLabel()->Target(), total);
    Money onSpots;
    for (int spot = 0; spot < table_->SpotCount(); ++spot) onSpots += table_->Spot(spot).Total();
    EXPECT_EQ(onSpots, total);
  }
};

// Ten on a total of four, the dice 1, 1, 2: 62 to 1, booked at the roll and shown at the end.
TEST_F(SicboTableTest, ARollBooksItsWinsAtOnceAndTheMoneyPanelShowsThemOnlyAtTheEnd) {
  OpenWith(1000);
  Expect("tap chip5");
  for (const T spot : {T::TOTAL_4, T::TOTAL_4, T::BIG, T::BIG}) Expect("tap " + SpotName(spot));
  EXPECT_EQ(Shown(), 980);
  Roll({1, 1, 2});
  Expect("tap start");
  EXPECT_EQ(Bankroll(), 1000 - 20 + 630) << "both stakes taken, the total of four paid with its stake";
  EXPECT_EQ(Shown(), 980) << "the win waits for its show";
  Expect("wait " + std::to_string(SicboDiceShaker::kShakeSeconds + 1));
  EXPECT_EQ(table_->GetWidgets().shaker->ShownDice(), (SicboDice{1, 1, 2}));
  EXPECT_EQ(Shown(), 980);

  FinishRound();
  EXPECT_EQ(Shown(), 1610);
  ExpectBoard(0);
  const auto& stats = StatController::Sicbo();
  EXPECT_EQ(stats.GetRound(), 1);
  EXPECT_EQ(stats.GetBiggestBet(), 20) << "the board's total at the start";
  EXPECT_EQ(stats.GetBiggestWin(), 630) << "the stake paid back with its win";
  EXPECT_EQ(SicboGameController::StoredLastBet()[SpotIndex(T::TOTAL_4)], 10);

  // Leaving while a win is still unshown keeps it.
  Roll({1, 1, 2});
  Expect("tap " + SpotName(T::TOTAL_4));
  Expect("tap " + SpotName(T::TOTAL_4));
  Expect("tap start");
  const Money decided = Bankroll();
  EXPECT_EQ(decided, 1610 - 10 + 630);
  Expect("scene TestScene");
  Expect("wait 2");
  EXPECT_EQ(Bankroll(), decided);
}

// However the board is left, the bankroll stands as before the first chip: stakes are never taken
// until the roll, so no clear can come back damped.
TEST_F(SicboTableTest, LeavingOrClearingTheBoardLeavesTheBankrollAsBeforeTheFirstChip) {
  struct Case {
    const char* name;
    Money bankroll;
    int doublings;
    const char* leave;
  };
  const Case cases[] = {
      {"closing with 500 on the board", 1000, 0, "scene TestScene"},
      {"a clear of 16,384,000 at three billion", 3'000'000'000, 15, "tap clear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWith(c.bankroll);
    Expect("tap chip500");
    Expect("tap " + SpotName(T::SMALL));
    for (int i = 0; i < c.doublings; ++i) {
      Expect("tap doubleAllButton");
      Expect("wait 0.2");
    }
    ASSERT_EQ(table_->Flow().Total(), Money(500) * Money(1 << c.doublings));
    EXPECT_EQ(Bankroll(), c.bankroll);
    Expect(c.leave);
    Expect("wait 1");
    EXPECT_EQ(Bankroll(), c.bankroll);
  }
  EXPECT_EQ(Shown(), Money(3'000'000'000)) << "the cleared board is shown back";
}

// Nothing the board cannot take changes it: the board, the stake label and the spots agree.
TEST_F(SicboTableTest, ARollTheBankrollNoLongerCoversTapsDuringARoundOrARepeatChangeNothing) {
  OpenWith(1000);
  Expect("tap chip100");
  Expect("tap " + SpotName(T::EVEN));
  Expect("tap " + SpotName(T::DICE_6));
  ExpectBoard(200);

  // The bankroll fell under the board elsewhere: the roll is refused (the refill is offered
  // instead), no stake is taken, and the board and the buttons stay.
  UserController::GetInstance().BankRoll(150);
  driver_->GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
  const Money staked = BankrollLedger::Get().stakes;
  Expect("tap start");
  Expect("wait 1");
  EXPECT_EQ(table_->Flow().Phase(), BoardPhase::Betting);
  EXPECT_EQ(BankrollLedger::Get().stakes, staked);
  EXPECT_TRUE(table_->IsReady()) << "the start takes a tap again";
  ExpectBoard(200);

  // Taps during the round are ignored; the round settles the board it started with.
  UserController::GetInstance().BankRoll(1000);
  Roll({6, 5, 5});
  TapWhenShown("start");  // once the refill's notice has gone
  for (const T spot : {T::ODD, T::EVEN, T::TOTAL_15}) driver_->Execute("tap " + SpotName(spot));
  driver_->Execute("tap lastBet");
  EXPECT_EQ(table_->Flow().Total(), 200);
  EXPECT_EQ(Bankroll(), 1000 - 200 + 200 + 200) << "even and a six each paid even money with the stake";
  FinishRound();
  ExpectBoard(0);

  // The repeat lays the remembered board in turn; a double-all tapped meanwhile does nothing.
  Expect("tap lastBet");
  driver_->Execute("tap doubleAllButton");
  driver_->Execute("tap " + SpotName(T::BIG));
  Expect("wait 1");
  // The seed of 3 on the first fourteen spots, with this round's 100 on even and a six.
  ExpectBoard(Money(13 * 3 + 100 + 100));
  EXPECT_EQ(table_->Flow().Stake(SpotIndex(T::EVEN)), 100);
  EXPECT_EQ(table_->Flow().Stake(SpotIndex(T::BIG)), 3);
}

// The shake lasts its fixed seconds at every speed: the spots light only once it has ended, while
// the play-back after it follows the speed.
TEST_F(SicboTableTest, TheShakeLastsItsFixedSecondsAtEverySpeed) {
  for (const int level : {0, 4}) {
    SCOPED_TRACE(level);
    Open(GameType::SICBO, 1000, [level] {
      MyPlayerDataSaver::SetInt(std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) +
                                    std::string(Utility::GetGameNameFromGameType(GameType::SICBO)),
                                level);
    });
    Expect("tap " + SpotName(T::BIG));
    Roll({2, 3, 6});
    Expect("tap start");
    const auto look = [this] {
      const engine::Value value = table_->SpotNode(SpotIndex(T::BIG)).Property("look");
      const auto* text = std::get_if<std::string>(&value);
      return text != nullptr ? *text : std::string();
    };
    Expect("wait " + std::to_string(SicboDiceShaker::kShakeSeconds - 0.1));
    EXPECT_EQ(look(), BoardTableScene::Look::kStaked) << "still shaking";
    Expect("wait 0.2");
    EXPECT_EQ(look(), BoardTableScene::Look::kWon) << "big, the first spot, is lit as soon as the shake ends";
  }
}

// The blocker after a clear stands half the chips' clear time in real time at every speed, the
// tray and the buttons dimmed under it.
TEST_F(SicboTableTest, TheLockAfterAClearIsInRealTimeAndDimsTheTrayAndTheButtons) {
  for (const int level : {0, 4}) {
    SCOPED_TRACE(level);
    Open(GameType::SICBO, 1000, [level] {
      MyPlayerDataSaver::SetInt(std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) +
                                    std::string(Utility::GetGameNameFromGameType(GameType::SICBO)),
                                level);
    });
    Expect("tap " + SpotName(T::BIG));
    Expect("tap " + SpotName(T::SMALL));
    Expect("tap clear");
    EXPECT_FALSE(table_->Flow().TakesInput());
    EXPECT_FLOAT_EQ(table_->Tray()->GetNode().GroupAlpha(), BoardTableScene::kDimmed);
    EXPECT_FLOAT_EQ(table_->GetBoardButtons().doubleAll->GetNode().GroupAlpha(), BoardTableScene::kDimmed);
    Expect("wait " + std::to_string(SicboGameController::kDeleteLock + 0.05));
    EXPECT_TRUE(table_->Flow().TakesInput());
    EXPECT_FLOAT_EQ(table_->Tray()->GetNode().GroupAlpha(), 1);
  }
}

// A face on three dice returns 13 times the stake: two such rounds show the win label from the
// same place.
TEST_F(SicboTableTest, TheWinLabelRisesToTheSamePlaceEveryRound) {
  OpenWith(1000);
  const engine::Vec3 rest = table_->GetWidgets().winLabel->LocalPosition();
  std::vector<float> xs;
  for (int round = 0; round < 2; ++round) {
    Expect("tap " + SpotName(T::DICE_6));
    Roll({6, 6, 6});
    Expect("tap start");
    FinishRound();
    xs.push_back(table_->GetWidgets().winLabel->LocalPosition().x);
  }
  EXPECT_FLOAT_EQ(xs[0], rest.x - SicboGameController::kWinLeft);
  EXPECT_FLOAT_EQ(xs[1], xs[0]);
}

TEST(SicboSpotAmount, AnAmountPastTheLabelsCountPrintsAsItsLargestButOne) {
  struct Case {
    int64_t amount;
    int64_t shown;
  };
  for (const Case& c : {Case{1'500, 1'500}, Case{2'147'483'647, 2'147'483'647}, Case{2'147'483'648, 2'147'483'646},
                        Case{900'000'000'000, 2'147'483'646}}) {
    EXPECT_EQ(SicboGameController::SpotAmountText(Money(c.amount)), Utility::ConvertToKM(Money(c.shown))) << c.amount;
  }
}

}  // namespace
}  // namespace baize
