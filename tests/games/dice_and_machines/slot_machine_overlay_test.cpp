// The slot machine over real tables, through real taps and drags of the driver: a spin is in the
// books before the reels turn and reaches the table's money panel only after its last line; no
// ticket, no spin; the lever asks only when pulled down; the tickets show in full.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "engine/world.h"
#include "games/dice_and_machines/slot_machine/slot_machine_game_controller.h"
#include "shell/bankroll_ledger.h"
#include "shell/player_pref_key.h"
#include "shell/popup_animation.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/table_widgets.h"
#include "tests/games/dice_and_machines/slot_machine_picks.h"
#include "tests/support/qt_stage.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using Symbol = SlotMachineSlotItemType;

// 12:00 on the app clock of 2024-05-10, the day's award already taken: the tickets are the test's.
constexpr int64_t kNoonUtcMs = 1'715'317'200'000;

class SlotMachineOverlay : public ::testing::Test {
 protected:
  void Open(std::vector<std::string> games, int freeTickets, int adsTickets) {
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.calendarStartMs = kNoonUtcMs;
    std::vector<app::GameEntry> entries;
    for (const app::GameEntry& entry : app::BuiltInGames()) {
      for (const std::string& game : games) {
        if (app::GameId(entry) == game) entries.push_back(entry);
      }
    }
    options.games = entries;
    driver_ = std::make_unique<drive::Driver>(options);
    engine::World& world = driver_->GetWorld();
    world.Prefs().SetString(PlayerPrefKey::SlotMachineLastTimeReceiveFreeTicket, "2024,5,10,7,0,0");
    world.Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), freeTickets);
    world.Prefs().SetInt(SlotMachineTicketStore::AdsTicketKey(), adsTickets);
    UserController::GetInstance().BankRoll(5000);
    Expect("open " + games.front());
    Expect("wait 2");
  }
  void OpenMachine() {
    Expect("tap slotMachine");
    Expect("wait 1.5");
    machine_ = SlotMachineGameController::Instance();
    ASSERT_NE(machine_, nullptr);
    ASSERT_TRUE(machine_->IsSetUp());
  }
  void Expect(const std::string& command) {
    const std::string answer = driver_->Execute(command);
    ASSERT_EQ(answer.rfind("ok", 0), 0U) << command << ": " << answer;
  }
  bool CanTap(const std::string& name) const {
    for (engine::Node* node : driver_->Tappable()) {
      if (node->Name() == name) return true;
    }
    return false;
  }
  std::string Digits() const {
    engine::Node& root = machine_->GetNode();
    return root.Require("spinLeftDigit").Text() + root.Require("spinRightDigit").Text();
  }
  static Money Bankroll() { return UserController::GetInstance().BankRoll(); }
  static Money Shown() { return BaseGameScene::Instance()->GetMoneyPanel()->Target(); }
  std::vector<int> LitLamps() const {
    std::vector<int> lit;
    for (size_t i = 0; i < machine_->Lights().size(); ++i) {
      if (machine_->Lights()[i].IsOn()) lit.push_back(static_cast<int>(i));
    }
    return lit;
  }
  // A reel's shown cells, when every cell that reaches into its window is one of them; -1 when
  // one that does is hidden.
  int ShownCells(size_t reel) const {
    constexpr float kH = SlotMachineRoller::kItemHeight;
    const engine::Node& window = machine_->GetNode().Require("reel" + std::to_string(reel));
    int shown = 0;
    for (const char* name : {"longStrip", "shortStrip"}) {
      const engine::Node& strip = window.Require(name);
      for (const auto& cell : strip.Children()) {
        const float y = strip.LocalPosition().y + cell->LocalPosition().y;
        const bool reaches = std::abs(y) < 1.5F * kH + cell->Size().y / 2;
        if (reaches && !cell->ActiveSelf()) return -1;
        if (cell->ActiveSelf()) ++shown;
      }
    }
    return shown;
  }
  void StackWindow(const SlotMachineWindows& windows) {
    driver_->GetWorld().SetRandom(std::make_unique<testing::PickedRandom>(testing::PicksFor(windows)));
  }

  std::unique_ptr<drive::Driver> driver_;
  SlotMachineGameController* machine_ = nullptr;
};

TEST_F(SlotMachineOverlay, ASpinIsBookedBeforeTheReelsTurnAndShownOnTheTableAfterItsLastLine) {
  Open({"BlackJack"}, 1, 2);
  OpenMachine();
  EXPECT_EQ(Digits(), "03");
  for (size_t reel = 0; reel < 3; ++reel) EXPECT_EQ(ShownCells(reel), 3) << "at rest the short strip fills the window";
  const SlotMachineWindow sevens{Symbol::SEVEN, Symbol::SEVEN, Symbol::SEVEN};
  StackWindow({sevens, sevens, sevens});
  const Money prizes = BankrollLedger::Get().prizes;
  Expect("drag lever leverEnd");
  ASSERT_TRUE(machine_->IsSpinning());
  EXPECT_EQ(Bankroll(), Money(80000)) << "five lines of 15,000 credited before the reels turn";
  EXPECT_EQ(BankrollLedger::Get().prizes - prizes, Money(75000));
  EXPECT_EQ(Shown(), Money(5000));
  EXPECT_EQ(Digits(), "02") << "the free ticket goes first";

  EXPECT_FALSE(CanTap("close")) << "neither close nor spin takes a tap while the reels turn";
  EXPECT_FALSE(CanTap("spin"));
  EXPECT_TRUE(CanTap("rules")) << "the rules may be read meanwhile";
  // Each line's label jumps out in turn: five shows of "+15000".
  std::vector<engine::Node*> shown;
  int labelShows = 0;
  const auto countLabels = [&] {
    const std::vector<engine::Node*> now = machine_->LineEffect().ShownLabels();
    for (engine::Node* label : now) {
      if (std::find(shown.begin(), shown.end(), label) != shown.end()) continue;
      ++labelShows;
      EXPECT_EQ(label->Require("text").Text(), "+15000");
    }
    shown = now;
  };
  // The reels stop in turn, where their long strips' top cells fill the window.
  const float landed = -SlotMachineRoller::kItemHeight * (SlotMachineRoller::kMaxItemPerLine - 1.5F);
  std::array<double, 3> landedAt{-1, -1, -1};
  for (double waited = 0; machine_->IsSpinning(); waited += 0.05) {
    ASSERT_LT(waited, 30) << "the spin never ended";
    for (size_t reel = 0; reel < 3; ++reel) {
      const engine::Node& strip = machine_->GetNode().Require("reel" + std::to_string(reel)).Require("longStrip");
      if (landedAt[reel] < 0 && strip.LocalPosition().y == landed) landedAt[reel] = waited;
    }
    EXPECT_EQ(Shown(), Money(5000)) << "the money panel waits for the last line";
    for (size_t reel = 0; reel < 3; ++reel) {
      const int cells = ShownCells(reel);
      EXPECT_TRUE(cells == 3 || cells == 4) << "reel " << reel << " shows " << cells << " cells, or hides one in view";
    }
    countLabels();
    // From the end of the pull, when the lever goes inactive, the chase has the lamps.
    const std::vector<int> lit = LitLamps();
    if (!machine_->Puller().IsActive() && !lit.empty()) {
      EXPECT_EQ(lit.size(), 4U) << "the chase lights a group of four";
      EXPECT_EQ(lit.back() - lit.front(), 3);
    }
    Expect("wait 0.05");
  }
  countLabels();
  EXPECT_EQ(labelShows, 5);
  EXPECT_GT(landedAt[0], SlotMachineRoller::kTimeSpin);
  EXPECT_LT(landedAt[0], landedAt[1]);
  EXPECT_LT(landedAt[1], landedAt[2]);
  // The lever rests again, and the lamps keep the chase's last group: the idle blinking is over.
  const SlotMachinePuller::Pose& rest = SlotMachinePuller::Poses().back();
  EXPECT_EQ(machine_->Puller().Knob()->LocalPosition().y, rest.knobPosition.y);
  EXPECT_EQ(machine_->Puller().Arm()->LocalPosition().y, rest.armPosition.y);
  const std::vector<int> lastGroup = LitLamps();
  EXPECT_EQ(lastGroup.size(), 4U);
  EXPECT_EQ(Shown(), Money(80000));
  EXPECT_EQ(machine_->Roller().Shown(), (SlotMachineWindows{sevens, sevens, sevens}));
  for (size_t reel = 0; reel < 3; ++reel) EXPECT_EQ(ShownCells(reel), 3) << "only the window's cells are drawn";
  Expect("wait 2");
  EXPECT_EQ(machine_->GetNode().Require("moneyWin").Text(), "75000");
  EXPECT_EQ(LitLamps(), lastGroup);

  Expect("tap close");
  Expect("wait 1");
  EXPECT_FALSE(machine_->GetNode().ActiveInHierarchy());
  EXPECT_EQ(driver_->GetWorld().Prefs().GetInt(SlotMachineTicketStore::FreeTicketKey()), 0);
  EXPECT_EQ(driver_->GetWorld().Prefs().GetInt(SlotMachineTicketStore::AdsTicketKey()), 2);
}

TEST_F(SlotMachineOverlay, WithoutATicketNoSpinIsPlayedAndAnAdBringsThreeThatSpinAtOnce) {
  Open({"BlackJack"}, 0, 0);
  OpenMachine();
  const Money prizes = BankrollLedger::Get().prizes;
  Expect("tap spin");
  Expect("wait 0.5");
  EXPECT_FALSE(machine_->IsSpinning());
  EXPECT_EQ(Bankroll(), Money(5000));
  EXPECT_EQ(BankrollLedger::Get().prizes, prizes);
  ASSERT_TRUE(CanTap("confirm")) << "the offer of tickets for an ad";
  Expect("tap confirm");
  Expect("wait 1.5");
  EXPECT_EQ(Digits(), "03");
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 3);
  Expect("tap confirm");  // "Received 3 spin"
  EXPECT_TRUE(machine_->IsSpinning());
  EXPECT_EQ(Digits(), "02");
}

// The tickets of an ad are the player's even when the table is left before they come.
TEST_F(SlotMachineOverlay, TheTicketsOfAnAdComeAfterTheTableIsLeft) {
  Open({"BlackJack", "ThreeCardPoker"}, 0, 0);
  OpenMachine();
  Expect("tap spin");  // no ticket: the offer of three for an ad
  Expect("wait 0.5");
  Expect("tap confirm");
  Expect("wait 0.3");
  Expect("open ThreeCardPoker");
  Expect("wait 1.5");
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 3);
}

// The tickets of an ad come a second later, when the machine may have been closed: their spin
// opens it again, plays, and leaves it ready.
TEST_F(SlotMachineOverlay, ASpinFromTheAdsDialogAfterTheMachineClosedPlaysAndLeavesItReady) {
  Open({"BlackJack"}, 0, 0);
  OpenMachine();
  Expect("tap spin");  // no ticket: the offer of three for an ad
  Expect("wait 0.5");
  Expect("tap confirm");
  Expect("wait 0.6");
  Expect("tap close");
  Expect("wait 1.5");
  EXPECT_FALSE(machine_->GetNode().ActiveInHierarchy());
  Expect("tap confirm");  // "Received 3 spin"
  EXPECT_TRUE(machine_->GetNode().ActiveInHierarchy());
  EXPECT_TRUE(machine_->IsSpinning());
  for (double waited = 0; machine_->IsSpinning(); waited += 0.1) {
    ASSERT_LT(waited, 30) << "the spin never ended";
    Expect("wait 0.1");
  }
  EXPECT_TRUE(CanTap("spin"));
  EXPECT_TRUE(CanTap("close"));
  EXPECT_EQ(Digits(), "02");
}

TEST_F(SlotMachineOverlay, OnlyADownwardPullAsksForASpinAndCountsShowInFull) {
  Open({"BlackJack"}, 123, 0);
  OpenMachine();
  EXPECT_EQ(Digits(), "123");
  Expect("drag lever close");  // upward
  Expect("wait 0.2");
  EXPECT_FALSE(machine_->IsSpinning());
  EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), 123);
  struct Case {
    int free;
    std::string digits;
  };
  for (const Case& c : {Case{7, "07"}, Case{30, "30"}, Case{100, "100"}, Case{0, "00"}}) {
    driver_->GetWorld().Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), c.free);
    Expect("tap close");
    Expect("wait 1");
    Expect("tap slotMachine");
    Expect("wait 1");
    EXPECT_EQ(Digits(), c.digits) << c.free;
  }
}

// The machine of a scene goes with it; the next table's bar makes and opens its own.
TEST_F(SlotMachineOverlay, OpensOverAnotherTableAndPaysThere) {
  Open({"ThreeCardHoldem", "BlackJack"}, 2, 0);
  OpenMachine();
  Expect("tap close");
  Expect("wait 1");
  Expect("open BlackJack");
  Expect("wait 2");
  EXPECT_EQ(SlotMachineGameController::Instance(), nullptr);
  OpenMachine();
  const SlotMachineWindow apples{Symbol::APPLE, Symbol::APPLE, Symbol::SEVEN};
  const SlotMachineWindow other{Symbol::ONE_STAR, Symbol::TWO_STAR, Symbol::BELL};
  StackWindow({apples, apples, other});  // two apples on the top row, the middle one and a diagonal
  Expect("tap spin");
  EXPECT_EQ(Bankroll(), Money(5600));
  for (double waited = 0; machine_->IsSpinning(); waited += 0.1) {
    ASSERT_LT(waited, 30);
    Expect("wait 0.1");
  }
  EXPECT_EQ(Shown(), Money(5600));
}

}  // namespace
}  // namespace baize
