/*
 * Tests how a player's chips are shown, chosen and divided: the counting money label, the
 * free-chip button, the chip tray, the speed switch and the bankroll that splits the chips into
 * those in play and those held back. Each test builds a TestWorld, drives a widget through taps or
 * direct calls, steps frames until its animation is over, and reads the result from the widget,
 * the UserController or the message bus. Choices pass through the player's store, so tests write
 * it before starting a session or creating a panel, and some restart the world to see what is
 * kept. The bankroll tests rest on one rule: changing the share in play never changes the total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "shell/dialog_item.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/ui_hooks.h"
#include "shell/user_controller.h"
#include "tablekit/bankroll_setting_panel.h"
#include "tablekit/chip_tray.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
namespace Key = PlayerPrefKey;

// Runs one step more than the time asks for, so that an animation of exactly that length is over:
// 1.5 s makes 91 steps.
void Seconds(testing::TestWorld& world, double s) { world.Frames(static_cast<int>(s * 60) + 1); }

// Searches depth first, the node before its children, and returns the first open dialog or null.
// Callers assert on the result before using it.
DialogItem* OpenBox(Node& node) {
  if (auto* item = node.GetComponent<DialogItem>(); item != nullptr && item->IsOpen()) return item;
  for (const auto& child : node.Children()) {
    if (DialogItem* found = OpenBox(*child)) return found;
  }
  return nullptr;
}

TEST(UserMoneyPanel, ACountStartsFromThePreviousTargetAndIncrementsAddToTheLatest) {
  testing::TestWorld world;
  auto& label = Node::Create(world->SceneRoot(), "money", engine::LabelVisual{}).AddComponent<UserMoneyPanel>();
  world.Frames(1);
  label.UpdateMoneyValue(1000, false);
  Seconds(world, 0.2);
  // Arrives while the count to 1000 is still running. The two increments build on the new target
  // of 500 and not on the number on screen, which gives 520.
  label.UpdateMoneyValue(500, false);
  label.Inc(10);
  label.Inc(10);
  Seconds(world, 2);
  EXPECT_EQ(label.Shown(), "520");
  EXPECT_EQ(label.GetNode().Text(), "520");

  // A small change moves 0.2 a tick, shown in whole chips; a big one ends abbreviated.
  label.UpdateMoneyValue(525, false);
  // Four ticks of 0.2 bring the count to 520.8, still shown as 520. The whole way to 525 takes 25
  // ticks.
  world.Frames(4);
  EXPECT_EQ(label.Shown(), "520");
  Seconds(world, 1.5);
  EXPECT_EQ(label.Shown(), "525");
  label.UpdateMoneyValue(1'234'567, false);
  Seconds(world, 1);
  EXPECT_EQ(label.Shown(), Utility::ConvertMoneyNormal(1'234'567));
}

TEST(UserMoneyPanel, FreeChipsArePaidOnceEvenOnADoubleTap) {
  testing::TestWorld world;
  auto& tap = Node::Create(world->SceneRoot(), "moneyTap").AddComponent<UserMoneyPanelOnClick>();
  world.Frames(1);
  // The component registers itself as the reward hook once it has woken, which is why a frame runs
  // first.
  ASSERT_EQ(UiHooks::Get().moneyPanelReward, &tap);
  UserController& user = UserController::GetInstance();
  const Money before = user.BankRoll();
  int changes = 0;
  world->Bus().AddListener<>(MessengerDefine::OnChangeBankroll, [&changes] { ++changes; });
  // The second call comes before the first box has opened, so the guard can't depend on a visible
  // dialog.
  tap.Reward();
  tap.Reward();
  Seconds(world, 1.2);
  DialogItem* box = OpenBox(world->SceneRoot());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(OpenBox(world->SceneRoot()), box);
  EXPECT_EQ(user.BankRoll(), before) << "nothing before the confirm";
  auto& ok = *box->GetNode().Find("confirm")->GetComponent<engine::Button>();
  // Both taps land before the box has closed. The bankroll must rise by 6218 once, with one change
  // announced.
  ok.Tap();
  ok.Tap();
  Seconds(world, 2);
  EXPECT_EQ(user.BankRoll(), before + 6218);
  EXPECT_EQ(user.ChipFromFreeBankroll(), 6218);
  EXPECT_EQ(changes, 1);

  // A box closed without its confirm leaves later free chips in reach.
  tap.Reward();
  Seconds(world, 1.2);
  box = OpenBox(world->SceneRoot());
  ASSERT_NE(box, nullptr);
  // Closes the box without paying. Whatever blocks a second box has to be released here too, or
  // the next Reward would open nothing.
  box->Dismiss();
  Seconds(world, 2);
  tap.Reward();
  Seconds(world, 1.2);
  box = OpenBox(world->SceneRoot());
  ASSERT_NE(box, nullptr);
  box->GetNode().Find("confirm")->GetComponent<engine::Button>()->Tap();
  Seconds(world, 2);
  EXPECT_EQ(user.BankRoll(), before + 2 * 6218);
}

TEST(ChipTray, ATapAnnouncesTheValueEvenDimmedAndATableMayReplaceTheTap) {
  testing::TestWorld world;
  Node& row = Node::Create(world->SceneRoot(), "tray");
  auto& tray = row.AddComponent<ChipBetPanelController>();
  tray.SetChips(row, {5, 25, 100, 500, 1000, 5000, 25000});
  world.Frames(1);
  std::vector<int64_t> heard;
  world->Bus().AddListener<int64_t>(MessengerDefine::ChipBetClick, [&heard](int64_t v) { heard.push_back(v); });
  // One hundredth below the chip of 100, so the 25 is affordable and the 100 is not; rounding the
  // money up would light it.
  tray.UpdateChipBetAvailStatus(Money::Parse("99.99").value());
  Seconds(world, 1);
  EXPECT_TRUE(tray.Chips()[1]->IsEnoughMoneyBet());
  EXPECT_FALSE(tray.Chips()[2]->IsEnoughMoneyBet());
  EXPECT_FLOAT_EQ(tray.Chips()[2]->GetNode().GroupAlpha(), ChipBetItem::kDimmed);
  // Dimming is only a hint: the tap is still announced, and refusing the bet is left to the
  // listener.
  tray.Chips()[2]->Button().Tap();
  EXPECT_EQ(heard, (std::vector<int64_t>{100}));

  std::vector<int64_t> selected;
  // The table's own handler takes the place of the bus message, so heard stays at one entry.
  tray.SetOnTap([&selected](int64_t v) { selected.push_back(v); });
  tray.Chips()[0]->Button().Tap();
  EXPECT_EQ(heard.size(), 1U);
  EXPECT_EQ(selected, (std::vector<int64_t>{5}));
}

// A table builds its tray while its scene is built, when the chips past the window are hidden
// before any of them wakes.
TEST(ChipTray, ChipsHiddenWhileTheSceneIsBuiltOpenAndTakeTheirTapsLater) {
  testing::TestWorld world;
  world->SetBuilding(true);
  Node& row = Node::Create(world->SceneRoot(), "tray");
  auto& tray = row.AddComponent<ChipBetPanelController>();
  // A window of five over eight chips leaves the last three hidden, and the building flag is still
  // set, so they haven't woken.
  tray.SetChips(row, {1, 5, 25, 100, 500, 1000, 5000, 25000}, 5);
  world->SetBuilding(false);
  world.Frames(1);
  std::vector<int64_t> heard;
  world->Bus().AddListener<int64_t>(MessengerDefine::ChipBetClick, [&heard](int64_t v) { heard.push_back(v); });
  tray.InitListChipBet();
  Seconds(world, 2);
  EXPECT_TRUE(tray.Chips()[7]->Button().Interactable());
  // Above 1,000,000,000,000 the row scrolls to its end, which brings the chips with indices 3 to 7
  // into the window.
  tray.UpdateChipBetAvailStatus(Money(int64_t{2'000'000'000'000}));
  Seconds(world, 1);
  ASSERT_TRUE(tray.Chips()[7]->GetNode().ActiveInHierarchy());
  tray.Chips()[7]->Button().Tap();
  EXPECT_EQ(heard, (std::vector<int64_t>{25000})) << "one announcement, by the chip first hidden";
}

TEST(ChipTray, ItScrollsToTheBankrollsRangeAndTakesNoTapWhileItOpens) {
  struct Case {
    int64_t money;
    float target;
  };
  // Each limit belongs to the lower range: 1000 stays at 0 and 1001 moves on to 0.25. The targets
  // are quarters, which a float holds exactly, so plain equality works.
  for (const Case& c : {Case{1000, 0}, Case{1001, 0.25F}, Case{1'000'000, 0.25F}, Case{1'000'001, 0.5F},
                        Case{1'000'000'001, 0.75F}, Case{1'000'000'000'001, 1}}) {
    EXPECT_EQ(ChipBetPanelController::ScrollTarget(c.money), c.target) << c.money;
  }
  testing::TestWorld world;
  Node& row = Node::Create(world->SceneRoot(), "tray");
  auto& tray = row.AddComponent<ChipBetPanelController>();
  tray.SetChips(row, {1, 5, 25, 100, 500, 1000, 5000, 25000, 100000}, 5);
  world.Frames(1);
  // 5,000,000 gives a target of 0.5. Nine chips less a window of five leave four places to scroll,
  // so the first chip shown has index 2 and the last has index 6.
  tray.UpdateChipBetAvailStatus(5'000'000);
  Seconds(world, 1);
  // Half way along nine chips, a window of five starts at the third.
  EXPECT_FALSE(tray.Chips()[1]->GetNode().ActiveSelf());
  EXPECT_TRUE(tray.Chips()[2]->GetNode().ActiveSelf());
  EXPECT_TRUE(tray.Chips()[6]->GetNode().ActiveSelf());
  EXPECT_FALSE(tray.Chips()[7]->GetNode().ActiveSelf());

  // Starts the opening again, back at the first chip. Taps stay blocked until it is over, and no
  // more than five chips may show on the way.
  tray.InitListChipBet();
  Seconds(world, 0.3);
  EXPECT_FALSE(tray.Chips()[0]->Button().Interactable());
  // The row never spills past its window while it opens.
  Seconds(world, 0.6);
  const auto shown = std::count_if(tray.Chips().begin(), tray.Chips().end(),
                                   [](const ChipBetItem* chip) { return chip->GetNode().ActiveSelf(); });
  EXPECT_EQ(shown, 5);
  Seconds(world, 1);
  EXPECT_TRUE(tray.Chips()[0]->Button().Interactable());
}

TEST(SpeedPanel, LevelsCycleOverOneMoreThanTheMarksAndAreStoredPerGame) {
  testing::TestWorld world;
  auto& speed = Node::Create(world->SceneRoot(), "speed").AddComponent<SpeedPanelController>(GameType::BLACKJACK);
  auto& other = Node::Create(world->SceneRoot(), "other").AddComponent<SpeedPanelController>(GameType::BACCARAT);
  world.Frames(1);
  speed.Init();
  speed.Show();
  // A game with nothing stored starts at level 2.
  EXPECT_EQ(speed.GetCurrentSpeed(), 2);
  EXPECT_EQ(speed.LitMarks(), 2);
  std::vector<int> levels;
  for (int tap = 0; tap < 4; ++tap) {
    speed.OnClickChangeSpeed();
    levels.push_back(speed.GetCurrentSpeed());
  }
  // Four marks give the five levels 0 to 4, so the tap after 4 goes round to 0, where no mark is
  // lit.
  EXPECT_EQ(levels, (std::vector<int>{3, 4, 0, 1}));
  // The store outlives the restart but the nodes don't, so new panels are created. Blackjack reads
  // back its level 1, and baccarat, which was never tapped, still has 2.
  world.Restart();
  auto& again = Node::Create(world->SceneRoot(), "speed").AddComponent<SpeedPanelController>(GameType::BLACKJACK);
  auto& untouched = Node::Create(world->SceneRoot(), "other").AddComponent<SpeedPanelController>(GameType::BACCARAT);
  again.Init();
  untouched.Init();
  EXPECT_EQ(again.GetCurrentSpeed(), 1);
  EXPECT_EQ(untouched.GetCurrentSpeed(), 2);
  (void)other;
}

TEST(SpeedPanel, AStoredLevelBeyondTheMarksReadsAsTheDefault) {
  testing::TestWorld world;
  // The level is stored under a common prefix followed by the game's name, which keeps the games
  // apart.
  const std::string key = std::string(PlayerPrefKey::SpeedPanelCurrentSpeed) +
                          std::string(Utility::GetGameNameFromGameType(GameType::BLACKJACK));
  // Only 0 to 4 are accepted. Anything else reads as 2, including the smallest int, which stays
  // negative under a remainder.
  for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{0, 0},
                                                                     {4, 4},
                                                                     {5, 2},
                                                                     {-1, 2},
                                                                     {std::numeric_limits<int>::min(), 2},
                                                                     {std::numeric_limits<int>::max(), 2}}) {
    MyPlayerDataSaver::SetInt(key, stored);
    auto& speed = Node::Create(world->SceneRoot(), "speed").AddComponent<SpeedPanelController>(GameType::BLACKJACK);
    speed.Init();
    EXPECT_EQ(speed.GetCurrentSpeed(), read) << stored;
    speed.OnClickChangeSpeed();
    EXPECT_EQ(speed.GetCurrentSpeed(), (read + 1) % 5) << stored;
  }
}

// Gives the player exactly that many chips, all in play.
void HaveMoney(const Money& money) {
  UserController& user = UserController::GetInstance();
  // Brings all chips into play first, so that none held back are left to be added to the new
  // number. A failed ASSERT ends this helper only; the calling test runs on.
  user.SetBankRoll(user.UserMoney());
  user.BankRoll(money);
  user.SetBankRoll(money);
  ASSERT_EQ(user.UserMoney(), money);
}

TEST(Bankroll, EveryOptionBringsBetweenNoneAndAllOfTheChips) {
  const Money money = 10'001;
  // The quarters of 10,001 are 2500.25, 5000.5 and 7500.75. They come out as 2500, 5000 and 7501,
  // so no option brings part of a chip.
  const int64_t expected[] = {2500, 5000, 7501, 10'001};
  for (int option = 1; option <= 4; ++option) {
    EXPECT_EQ(Bankroll::ForOption(option, money, 0), expected[option - 1]) << option;
  }
  struct Typed {
    const char* text;
    int64_t bankroll;
  };
  // Option 0 uses the typed amount, held between none and all of the chips: a negative or
  // unreadable text brings 0, and 20000 is cut to 10,001.
  for (const Typed& t : {Typed{"-5000", 0}, Typed{"abc", 0}, Typed{"", 0}, Typed{"20000", 10'001}, Typed{"300", 300}}) {
    EXPECT_EQ(Bankroll::ForOption(0, money, Bankroll::ParseTyped(t.text)), t.bankroll) << t.text;
  }
}

TEST(Bankroll, ATypedAmountNeverMakesChipsAndTheStartCheckUsesTheStoredOne) {
  testing::TestWorld world;
  HaveMoney(10'001);
  UserController& user = UserController::GetInstance();
  for (const char* typed : {"-5000", "abc", "20000"}) {
    SCOPED_TRACE(typed);
    BankrollSettingPanel& panel = BankrollSettingPanel::GetInstance();
    panel.Show(true, false);
    panel.OnEndInputBankroll(typed);
    panel.OnClickOK();
    Seconds(world, 1);
    if (DialogItem* box = OpenBox(world->SceneRoot())) box->OnClickOK();  // the zero-bankroll notice
    Seconds(world, 1);
    // A bankroll of 0 is allowed: the chips are then all held back, and the total below stays at
    // 10,001.
    EXPECT_EQ(user.BankRoll(), std::string(typed) == "20000" ? 10'001 : 0);
    EXPECT_EQ(user.UserMoney(), 10'001) << "no chip made or lost";
  }
  // Option 0 at the next start brings the stored amount, within the chips.
  MyPlayerDataSaver::SetDecimal(Key::BankrollUserFixedAmount, 3000);
  Bankroll::StartSession();
  EXPECT_EQ(user.BankRoll(), 3000);
  EXPECT_EQ(user.UserMoney(), 10'001);
}

// A typed amount above the chips asks at every start until the panel has shown it lowered.
TEST(Bankroll, AStoredAmountAboveTheChipsAsksAtStartUntilThePanelLowersIt) {
  testing::TestWorld world;
  HaveMoney(10'000);
  MyPlayerDataSaver::SetInt(Key::BankrollUserOption, Bankroll::kTypedOption);
  MyPlayerDataSaver::SetDecimal(Key::BankrollUserFixedAmount, 20'000);
  // Turns the question at start off, so a true from StartSession can only come from the stored
  // 20,000 being more than the 10,000 there are.
  MyPlayerDataSaver::SetBool(Key::AskBankrollGameStartOption, false);
  EXPECT_TRUE(Bankroll::StartSession());
  // The session doesn't wait for the answer: it starts with the amount cut to the chips the player
  // has.
  EXPECT_EQ(UserController::GetInstance().BankRoll(), 10'000);
  BankrollSettingPanel& panel = BankrollSettingPanel::GetInstance();
  panel.Show(false, true);
  // Confirming writes the lowered 10,000 back to the store, and the next start then has nothing to
  // ask.
  panel.OnClickOK();
  Seconds(world, 1);
  EXPECT_EQ(Bankroll::StoredFixedAmount(), 10'000);
  EXPECT_FALSE(Bankroll::StartSession());
  EXPECT_EQ(UserController::GetInstance().UserMoney(), 10'000);
}

// Records the arguments of each Show call, so a test can see how the panel was opened without
// building the real one.
struct FakeBankrollPanel final : BankrollPanel {
  void Show(bool current, bool firstTime) override { shown.emplace_back(current, firstTime); }
  std::vector<std::pair<bool, bool>> shown;
};

TEST(Bankroll, ChipsHeldBackStayInReachAfterARestartWithoutTheQuestion) {
  testing::TestWorld world;
  HaveMoney(10'000);
  MyPlayerDataSaver::SetInt(Key::BankrollUserOption, 2);
  MyPlayerDataSaver::SetBool(Key::AskBankrollGameStartOption, false);
  // The options are written out before the restart, because the new session reads them from the
  // store.
  MyPlayerDataSaver::Save();
  world.Restart();
  EXPECT_FALSE(Bankroll::StartSession()) << "not asked at start";
  UserController& user = UserController::GetInstance();
  // Option 2 brings half, so 5000 are in play and 5000 held back. The player must still be able to
  // reach those through the money label.
  EXPECT_EQ(user.BankRoll(), 5000);
  EXPECT_TRUE(user.EnableBankroll());
  FakeBankrollPanel panel;
  // The hook is a plain pointer to a local object. It is cleared at the end of the test, so that
  // it doesn't outlive the panel it points to.
  UiHooks::Get().bankrollPanel = &panel;
  Node& tapNode = Node::Create(world->SceneRoot(), "bankrollTap");
  auto& button = tapNode.AddComponent<engine::Button>();
  tapNode.AddComponent<UserMoneyPanelOnClick>();
  button.Tap();
  // The tap opens the panel for the current session, not as the first question at start.
  EXPECT_EQ(panel.shown, (std::vector<std::pair<bool, bool>>{{true, false}}));
  UiHooks::Get().bankrollPanel = nullptr;
}

}  // namespace
}  // namespace baize
