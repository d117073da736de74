// The hold'em table: its stored settings and their ranges, its speed and timings, and whole hands
// played with taps on the real table over a stacked deck.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "games/ring/ring_speed.h"
#include "games/ring/texas_holdem/texas_holdem_setting_panel.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/my_player_data_saver.h"
#include "shell/user_controller.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

bool FreeChipsOffered() {
  for (DialogItem* item : DialogManager::GetInstance().Items()) {
    if (item->IsOpen()) return true;
  }
  return false;
}

// The panel over the stored values given, as the table prepares it.
struct Panel {
  Panel(bool collection, int bankroll, const std::vector<std::pair<const char*, int64_t>>& stored = {}) {
    // The stake is stored as a 64-bit number, the others as ints.
    for (const auto& [key, value] : stored) {
      if (std::string_view(key) == "TexasHoldemStake") {
        MyPlayerDataSaver::SetLong(key, value);
      } else {
        MyPlayerDataSaver::SetInt(key, static_cast<int>(value));
      }
    }
    UserController::GetInstance().BankRoll(bankroll);
    Node& node = Node::Instantiate(world->SceneRoot(), "ring/SettingPanel", "settings");
    panel = &node.AddComponent<TexasHoldemGameSettingPanel>(collection);
    world.Frames(1);
    panel->Init();
  }
  testing::TestWorld world;
  TexasHoldemGameSettingPanel* panel = nullptr;
};

TEST(TexasHoldemSettings, TheStakeRangeFollowsTheBankrollAndNeverEndsBelowItsStart) {
  struct Case {
    int64_t stored;
    int bankroll;
    int64_t stake;
    int64_t sliderMax;
    bool offered;
  };
  // The slider ends at a two-hundredth of the bankroll in whole chips, 700 at most, 1 at least;
  // a stored stake is kept while its 200 do not exceed the bankroll, else fitted strictly below.
  const Case cases[] = {
      {5, 1'000, 5, 5, false},         {14, 1'000, 4, 5, false}, {14, 150'000, 14, 700, false},
      {700, 150'000, 700, 700, false}, {14, 1'399, 6, 6, false}, {14, 150, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.bankroll));
    Panel p(true, c.bankroll, {{"TexasHoldemStake", c.stored}});
    EXPECT_EQ(p.panel->Current().stake, c.stake);
    EXPECT_EQ(p.panel->RowMax(TexasHoldemGameSettingPanel::kStake), c.sliderMax);
    EXPECT_EQ(FreeChipsOffered(), c.offered);
    p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kStake);
    EXPECT_LE(p.panel->Current().stake, c.sliderMax);
  }
}

TEST(TexasHoldemSettings, TheCollectionSeatsFiveWithoutALevelAndTheEditionSevenWithTheList) {
  {
    Panel p(true, 100'000, {{"Stud5PlayerCount", 7}, {"TexasHoldemAiLevel", 4}});
    EXPECT_EQ(p.panel->Current().playerCount, 5);
    EXPECT_EQ(p.panel->Settings().rows.size(), 4U) << "no level choice in the collection";
    EXPECT_EQ(p.panel->AiLevel(), 0);
  }
  Panel p(false, 100'000, {{"Stud5PlayerCount", 7}, {"TexasHoldemAiLevel", 4}});
  EXPECT_EQ(p.panel->Current().playerCount, 7);
  ASSERT_EQ(p.panel->Settings().rows.size(), 5U);
  EXPECT_EQ(p.panel->AiLevel(), 4);
  // Defaults of a fresh store, and what the panel stores back.
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kMaxRaise);
  p.panel->OnClickMinus(TexasHoldemGameSettingPanel::kTurnTime);
  p.panel->Save();
  const TexasHoldemSettings stored = TexasHoldemSettings::Load(7);
  EXPECT_EQ(stored.stake, 14);
  EXPECT_EQ(stored.turnDuration, 14);
  EXPECT_EQ(stored.maxRaise, 4);
  EXPECT_EQ(stored.playerCount, 7);
}

TEST(TexasHoldemSettings, ALevelBeyondTheListPlaysAsNormalAndIsKeptUntilOneIsChosen) {
  Panel p(false, 100'000, {{"TexasHoldemAiLevel", 9}});
  EXPECT_EQ(p.panel->AiLevel(), 3);
  EXPECT_EQ(TexasHoldemSettings::AiLevelName(9), "Normal");
  p.panel->Save();
  EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 9);
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  EXPECT_EQ(p.panel->AiLevel(), 4);
  EXPECT_EQ(MyPlayerDataSaver::GetInt("TexasHoldemAiLevel"), 4) << "stored the moment it is chosen";
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  p.panel->OnClickPlus(TexasHoldemGameSettingPanel::kAiLevel);
  EXPECT_EQ(p.panel->AiLevel(), 5) << "the list ends at Cheater";
}

TEST(TexasHoldemSpeed, EachLevelHasItsFactorAndEveryTimingFollowsIt) {
  const float factors[] = {2, 1.5F, 1, 0.75F, 0.5F};
  for (int level = 0; level < 5; ++level) EXPECT_FLOAT_EQ(RingSpeedFactor(level), factors[level]) << level;
  // Every duration, none forgotten: the record holds only durations.
  const TexasHoldemConstant base = TexasHoldemConstant::At(1);
  const TexasHoldemConstant slow = TexasHoldemConstant::At(2);
  static_assert(sizeof(TexasHoldemConstant) % sizeof(float) == 0);
  const auto* a = reinterpret_cast<const float*>(&base);
  const auto* b = reinterpret_cast<const float*>(&slow);
  for (size_t i = 0; i < sizeof(TexasHoldemConstant) / sizeof(float); ++i) EXPECT_FLOAT_EQ(b[i], 2 * a[i]) << i;
  EXPECT_FLOAT_EQ(base.timeCardMove, 0.29F);
  EXPECT_FLOAT_EQ(base.timeMoveCardGroupToMiddleAvatar, 0.25F);
}

}  // namespace
}  // namespace baize
