/*
 * Checks the small parts of a table one at a time, then plays a jackpot round on a tiny table made
 * of the kit's real widgets. Each test builds a TestWorld, hangs nodes and components in its
 * scene, steps frames by hand and compares what the nodes show with what the controllers and the
 * store hold. Nodes a component works with are created before it, and animated results are read
 * only after enough frames have run. Player money, stored options and sound are reached through
 * shared accessors, so a test first puts the values it relies on in place or checks them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "engine/widgets.h"
#include "shell/dialog_item.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/bankroll_setting_panel.h"
#include "tablekit/felt_print.h"
#include "tablekit/option_rows.h"
#include "tablekit/rule_panels.h"
#include "tablekit/setting_panel.h"
#include "tablekit/sound_setting_panel.h"
#include "tablekit/text_box_fitter.h"
#include "tablekit/trail_controller.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

// Sixty steps make a second. The cast cuts off fractions, and the extra step carries the world
// past the mark: 0.2 s runs 13 steps, not 12.
void Seconds(testing::TestWorld& world, double s) { world.Frames(static_cast<int>(s * 60) + 1); }

// Counts open dialogs in the whole subtree, the node itself included, so a second box stacked on
// the first is noticed.
int OpenBoxes(Node& node) {
  int open = 0;
  if (auto* item = node.GetComponent<DialogItem>(); item != nullptr && item->IsOpen()) ++open;
  for (const auto& child : node.Children()) open += OpenBoxes(*child);
  return open;
}

TEST(FeltPrint, PaysAreWrittenInLowestTermsAndTheLinesReachTheFeltsItem) {
  // The first entry fixes the element type and the braced ones convert to it. 6 to 4 is divided by
  // its common factor 2 and reads 3 to 2; a zero win keeps its stake and reads 0 to 1.
  for (const auto& [win, stake, text] : {std::tuple{3, 2, "3 to 2"},
                                         {6, 4, "3 to 2"},
                                         {1, 1, "1 to 1"},
                                         {8, 1, "8 to 1"},
                                         {10, 1, "10 to 1"},
                                         {0, 1, "0 to 1"}}) {
    EXPECT_EQ(PaysText(win, stake), text) << win << "/" << stake;
  }
  // Here the pay is a single amount for each unit staked, so the fraction has to be recovered from
  // it: 1.5 becomes 3 to 2 and 1.2 becomes 6 to 5.
  for (const auto& [perUnit, text] :
       {std::pair{Money(3) / 2, "3 to 2"}, {Money(6) / 5, "6 to 5"}, {Money(2), "2 to 1"}}) {
    EXPECT_EQ(PaysText(perUnit), text) << perUnit.ToString();
  }
  testing::TestWorld world;
  Node& felt = Node::Create(world->SceneRoot(), "felt");
  Node& item = Node::Create(felt, "feltPrint");
  // The caller passes the felt, and the text lands on its feltPrint child. The lines become one
  // string, with a line break between them and none at the end.
  PrintOnFelt(felt, {.title = "Blackjack pays 3 to 2", .lines = {"Dealer stands on all 17s", "Insurance pays 2 to 1"}});
  EXPECT_EQ(std::get<std::string>(item.Property("title")), "Blackjack pays 3 to 2");
  EXPECT_EQ(std::get<std::string>(item.Property("lines")), "Dealer stands on all 17s\nInsurance pays 2 to 1");
}

TEST(Bankroll, PlayingWithoutABankrollWarnsOnceAShowingAndAnUntouchedCloseChangesNothing) {
  testing::TestWorld world;
  UserController& user = UserController::GetInstance();
  // Three steps set up a split purse: all chips are brought into play, their number is set to
  // 10,000, and then 4000 stay in play while 6000 are held back.
  user.SetBankRoll(user.UserMoney());
  user.BankRoll(10'000);
  user.SetBankRoll(4'000);
  BankrollSettingPanel& panel = BankrollSettingPanel::GetInstance();
  // Option 1 brings a quarter of the chips, which would be 2500 here. A panel that applied the
  // stored option on an untouched OK would therefore not leave 4000.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::BankrollUserOption, 1);
  panel.Show(true, false);
  panel.OnClickOK();
  Seconds(world, 1);
  EXPECT_EQ(user.BankRoll(), 4'000) << "opened from the label and closed untouched";

  panel.Show(true, false);
  // Option 4 brings all the chips, which means playing without a bankroll. It is chosen twice in
  // one showing, yet a single warning may open.
  for (const int option : {4, 1, 4}) panel.OnClickOptionItem(option);
  Seconds(world, 0.2);
  EXPECT_EQ(OpenBoxes(world->SceneRoot()), 1) << "one warning";
  EXPECT_FALSE(user.EnableBankroll());
  // The last choice was option 4, so confirming puts the 6000 held back into play as well.
  panel.OnClickOK();
  Seconds(world, 1);
  EXPECT_EQ(user.BankRoll(), 10'000);
}

TEST(TextBoxFitter, TheBoxGrowsToItsTextFollowsChangesAndKeepsItsHeight) {
  testing::TestWorld world;
  Node& box = Node::Create(world->SceneRoot(), "box", engine::RectVisual{});
  box.SetSize({10, 60});
  Node& text = Node::Create(box, "text", engine::LabelVisual{});
  text.SetSize({200, 40});
  // The box is switched off while the fitter is added, so that switching it on starts the growth
  // with the text and padding already set.
  box.SetActive(false);
  auto& fitter = box.AddComponent<AdvanceTextContentSizeFitter>(engine::Vec2{40, 0});
  box.SetActive(true);
  EXPECT_TRUE(fitter.Growing());
  // The growth starts from zero width, not from the 10 the box was given.
  EXPECT_FLOAT_EQ(box.Size().x, 0);
  fitter.AnimChangeText();  // ignored while it grows
  Seconds(world, 1);
  // 200 of text plus 40 of padding. The height stays 60 although the text is 40 high.
  EXPECT_FLOAT_EQ(box.Size().x, 240);
  EXPECT_FLOAT_EQ(box.Size().y, 60);
  // The text now asks for 244, which is 4 more than the box has. Such a small difference starts no
  // animation.
  text.SetSize({204, 40});
  fitter.AnimChangeText();
  Seconds(world, 1);
  EXPECT_FLOAT_EQ(box.Size().x, 240) << "within five units it already fits";
  text.SetSize({300, 40});
  fitter.AnimChangeText();
  Seconds(world, 1);
  EXPECT_FLOAT_EQ(box.Size().x, 340);
  // Dismissing closes the width only, so the height is kept for the next showing.
  fitter.AnimDismiss();
  Seconds(world, 1);
  EXPECT_FLOAT_EQ(box.Size().x, 0);
  EXPECT_FLOAT_EQ(box.Size().y, 60);
}

TEST(Trail, ItOrbitsTheSpotAndKeepsItsAngleWhenItMoves) {
  testing::TestWorld world;
  Node& spot = Node::Create(world->SceneRoot(), "spot");
  spot.SetLocalPosition({100, 50, 0});
  Node& other = Node::Create(world->SceneRoot(), "other");
  other.SetLocalPosition({-300, 0, 0});
  // The arguments are the two radii of the ellipse and the angle added at each logic step.
  auto& trail = Node::Create(world->SceneRoot(), "trail").AddComponent<BaseTrailController>(30.0F, 20.0F, 0.1F);
  trail.MoveToPos(spot);
  // Twelve steps are a whole number of draws, so the position on screen belongs to the current
  // angle of 1.2.
  world.Frames(12);
  const engine::Vec3 at = trail.GetNode().LocalPosition();
  // Divides the offset from the spot by each radius: any point on the ellipse then lies at
  // distance 1.
  EXPECT_NEAR(std::hypot((at.x - 100) / 30, (at.y - 50) / 20), 1, 1e-4);
  EXPECT_NEAR(trail.Angle(), 1.2F, 1e-5) << "its angle step is per logic step";
  const float angle = trail.Angle();
  trail.MoveToPos(other);
  // No frame has run since the move. The angle is still 1.2, so x is about -300 + 30 * 0.362 =
  // -289.1.
  EXPECT_NEAR(trail.GetNode().LocalPosition().x, -300 + 30 * std::cos(angle), 1e-3) << "at once round the new spot";
  constexpr int kDraw = BaseTrailController::kStepsPerDraw;
  world.Frames(kDraw);
  EXPECT_NEAR(trail.Angle(), angle + 0.1F * kDraw, 1e-5);
  EXPECT_NEAR(trail.GetNode().LocalPosition().x, -300 + 30 * std::cos(trail.Angle()), 1e-3);
  EXPECT_FALSE(world->IsIdle()) << "a shown trail circles";
  trail.Dismiss();
  EXPECT_FALSE(trail.GetNode().ActiveSelf());
  // One frame is stepped after the dismissal before the world is asked whether it is idle.
  world.Frames(1);
  EXPECT_TRUE(world->IsIdle()) << "a dismissed trail leaves the app asleep";
  trail.MoveToPos(spot);
  world.Frames(2 * kDraw);
  // One draw at the second spot and two after the return make three draws of 0.1 a step. The frame
  // spent dismissed must add nothing to the angle.
  EXPECT_NEAR(trail.Angle(), angle + 0.3F * kDraw, 1e-5) << "and circles again when shown";
}

// The glow moves every third step only, so a table waiting on it draws twenty frames a second,
// and the app can sleep between them.
TEST(Trail, ItMovesOnceADrawAndLetsTheAppSleepBetween) {
  testing::TestWorld world;
  Node& spot = Node::Create(world->SceneRoot(), "spot");
  auto& trail = Node::Create(world->SceneRoot(), "trail").AddComponent<BaseTrailController>(30.0F, 30.0F, 0.05F);
  trail.MoveToPos(spot);
  world.Frames(1);
  int moves = 0;
  engine::Vec3 last = trail.GetNode().LocalPosition();
  for (int i = 0; i < 60; ++i) {
    world.Frames(1);
    const engine::Vec3 now = trail.GetNode().LocalPosition();
    // Either coordinate counts as a move, because near the ends of the orbit one of them hardly
    // changes.
    if (now.x != last.x || now.y != last.y) ++moves;
    last = now;
    // A positive wait after each step means that nothing is due at once, which is what lets the
    // app sleep between draws.
    EXPECT_GT(world->SecondsUntilDue(), 0) << "step " << i << ": nothing runs every step";
  }
  EXPECT_EQ(moves, 60 / BaseTrailController::kStepsPerDraw);
}

// A table can wait on the player for minutes: the glow circles a few laps and then rests beside its
// spot, drawing nothing, until it is sent to a spot again.
TEST(Trail, ItRestsAfterItsLapsUntilItIsSentToASpotAgain) {
  testing::TestWorld world;
  Node& spot = Node::Create(world->SceneRoot(), "spot");
  auto& trail = Node::Create(world->SceneRoot(), "trail").AddComponent<BaseTrailController>(30.0F, 30.0F, 0.06F);
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  // The number of steps to turn through all laps, rounded up: a single lap of 6.283 at 0.06 a step
  // takes 105.
  const int lapSteps = static_cast<int>(std::ceil(BaseTrailController::kLaps * kTurn / 0.06F));
  // The second round sends the resting trail to the spot it is already at, which has to start the
  // laps afresh.
  for (int round = 0; round < 2; ++round) {
    const float from = trail.Angle();
    trail.MoveToPos(spot);  // the same spot again, as a new round sends it
    // Stops two draws short of the end, where the trail must still circle; the four draws that
    // follow end two draws past it. Movement comes in whole draws, so the exact step of the stop
    // isn't checked.
    world.Frames(lapSteps - 2 * BaseTrailController::kStepsPerDraw);
    EXPECT_TRUE(trail.Circling()) << "round " << round;
    world.Frames(4 * BaseTrailController::kStepsPerDraw);
    EXPECT_FALSE(trail.Circling()) << "round " << round;
    // Measured from the angle at the start of the round, since the angle isn't reset. The trail
    // may miss the full laps by up to one draw's turn.
    EXPECT_NEAR(trail.Angle() - from, BaseTrailController::kLaps * kTurn, 0.06F * BaseTrailController::kStepsPerDraw);
    const engine::Vec3 rest = trail.GetNode().LocalPosition();
    world.Frames(60);
    EXPECT_TRUE(world->IsIdle()) << "round " << round << ": a resting glow wakes nothing";
    EXPECT_EQ(trail.GetNode().LocalPosition().x, rest.x);
    EXPECT_TRUE(trail.GetNode().ActiveSelf()) << "it stays shown";
  }
  trail.Dismiss();
  world.Frames(1);
  trail.MoveToPos(spot);
  world.Frames(2 * BaseTrailController::kStepsPerDraw);
  EXPECT_TRUE(trail.Circling()) << "shown again, it circles again";
}

TEST(SoundSettings, AllSoundTurnsTheEffectsWithItAndALayoutMayLackTheEffectsSwitch) {
  testing::TestWorld world;
  Node& panel = Node::Create(world->SceneRoot(), "settings");
  // The only switch in this layout. The test adds no toggle to it, so the components read below
  // are put there by the panel.
  Node& overall = Node::Create(panel, "overallSoundToggle");
  auto& settings = panel.AddComponent<SoundSettingPanel>();
  world.Frames(5);
  SoundManager& sound = SoundManager::GetInstance();
  ASSERT_TRUE(sound.IsOverallSoundPlaying());
  EXPECT_TRUE(overall.GetComponent<SettingPanelToggleItem>()->IsChoosen());
  overall.GetComponent<engine::Toggle>()->Tap();
  EXPECT_FALSE(sound.IsOverallSoundPlaying());
  // The effects have no switch here, yet they must go silent with the overall sound and come back
  // with it.
  EXPECT_FALSE(sound.IsSoundPlaying());
  overall.GetComponent<engine::Toggle>()->Tap();
  EXPECT_TRUE(sound.IsSoundPlaying());
  settings.OnClickShow();  // no effects switch: nothing to show it on
  EXPECT_TRUE(overall.GetComponent<SettingPanelToggleItem>()->IsChoosen());
}

// A panel may lack a row: the others keep their indices, in the taps and in the marking.
TEST(OptionRows, ATapChoosesItsRowByIndexAndOneRowAtATimeIsMarked) {
  testing::TestWorld world;
  Node& panel = Node::Create(world->SceneRoot(), "list");
  Node::Create(panel, "mode0");
  Node::Create(panel, "mode2");
  std::vector<int> chosen;
  // The list covers the indices 0 to 2 even though mode1 is absent. Its place holds null, so a
  // caller has to check a row before using it.
  const std::vector<Node*> rows = BindOptionRows(panel, "mode", 3, [&chosen](int i) { chosen.push_back(i); });
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_EQ(rows[1], nullptr);
  // The rows were created as bare nodes, so these buttons come from the binding. Tapping the last
  // row first shows that the callback gets the row's own index, not a running count.
  rows[2]->GetComponent<engine::Button>()->Tap();
  rows[0]->GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
  // Reads a row without a null check, so it may be asked about rows 0 and 2 only.
  const auto marked = [&rows](size_t i) { return std::get<bool>(rows[i]->Property("on")); };
  MarkOptionRow(rows, 2);
  EXPECT_FALSE(marked(0));
  EXPECT_TRUE(marked(2));
  MarkOptionRow(rows, 3);  // out of range: none
  EXPECT_FALSE(marked(0) || marked(2));
}

// The confirm button of each settings and rules panel puts the panel away.
TEST(KitPanels, TheirConfirmButtonClosesThem) {
  testing::TestWorld world;
  // The return type is spelled out because the lambda would otherwise return the button by value.
  // It runs before the panel component is added, so the component finds its confirm child in
  // place.
  const auto confirmOf = [](Node& panel) -> engine::Button& {
    Node& confirm = Node::Create(panel, "confirm");
    return confirm.AddComponent<engine::Button>();
  };
  Node& settingsNode = Node::Create(world->SceneRoot(), "tableSettings");
  engine::Button& settingsDone = confirmOf(settingsNode);
  auto& settings = settingsNode.AddComponent<BaseSettingPanel>(std::vector<TableSwitch>{TableSwitch::SixCardBet});
  Node& soundNode = Node::Create(world->SceneRoot(), "sound");
  engine::Button& soundDone = confirmOf(soundNode);
  soundNode.AddComponent<SoundSettingPanel>();
  Node& rulesView = Node::Create(world->SceneRoot(), "rulesView");
  engine::Button& rulesOk = confirmOf(rulesView);
  Node& rulesText = Node::Create(rulesView, "ruleText");
  // The rules component sits on a node of its own and is handed the view, so it is the view that
  // has to disappear in the end.
  auto& rules = Node::Create(world->SceneRoot(), "rules").AddComponent<GameRuleIsolate>(rulesView, rulesText);
  world.Frames(2);
  settings.Reset();
  settings.Show();
  rules.ShowRule();
  Seconds(world, 1);
  // Without these checks the last three would also pass for a panel that was never on screen.
  ASSERT_TRUE(settingsNode.ActiveSelf());
  ASSERT_TRUE(soundNode.ActiveSelf());
  ASSERT_TRUE(rulesView.ActiveSelf());
  settingsDone.Tap();
  soundDone.Tap();
  rulesOk.Tap();
  Seconds(world, 1);
  EXPECT_FALSE(settingsNode.ActiveSelf());
  EXPECT_FALSE(soundNode.ActiveSelf());
  EXPECT_FALSE(rulesView.ActiveSelf());
}

}  // namespace
}  // namespace baize

// The tiny table on the kit's own widgets.
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "tablekit/chip_tray.h"
#include "tablekit/chip_view.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/user_money_panel.h"
#include "tests/tablekit/table_fakes.h"
#include "tests/tablekit/tiny_table.h"

namespace baize {
namespace {

// Filled by the scene builder, so the pointers are null until the scene has loaded. The scene's
// nodes own the widgets; this only refers to them.
struct KitWidgets {
  UserMoneyPanel* money = nullptr;
  BaseChipController* chips = nullptr;
  ChipBetPanelController* tray = nullptr;
  SpeedPanelController* speed = nullptr;
};

TEST(ChipTray, ASelectingTrayKeepsOneChipByValueAndOpensOnTheStoredChoice) {
  testing::TestWorld world;
  Node& row = Node::Create(world->SceneRoot(), "tray");
  auto& tray = row.AddComponent<ChipBetPanelController>();
  tray.SetChips(row, {1, 5, 25, 100});
  std::vector<int64_t> heard;
  tray.SetOnTap([&heard](int64_t v) { heard.push_back(v); });
  // Gathers the values of the chips marked as selected, so that two marked chips show up as well
  // as none.
  auto selected = [&tray] {
    std::vector<int64_t> on;
    for (ChipBetItem* item : tray.Chips()) {
      if (item->GetNode().Property("selected") == engine::Value{true}) on.push_back(item->ItemBetAmount());
    }
    return on;
  };
  tray.KeepSelected();
  EXPECT_EQ(selected(), std::vector<int64_t>{1}) << "a fresh store selects the 1";
  tray.Chips()[2]->Button().Tap();
  EXPECT_EQ(selected(), std::vector<int64_t>{25});
  EXPECT_EQ(tray.GetCurrentSelectedChipBetMoney(), 25);
  EXPECT_EQ(heard, std::vector<int64_t>{25}) << "the tap is still announced";
  tray.Chips()[2]->Button().Tap();
  EXPECT_EQ(selected(), std::vector<int64_t>{25}) << "a second tap keeps it";

  // The store holds a chip's value, not its index, and 7 matches none of the four chips.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::SicboLastBet, 7);
  tray.KeepSelected();
  EXPECT_TRUE(selected().empty()) << "a stored choice matching no chip selects none";
  EXPECT_EQ(tray.GetCurrentSelectedChipBetMoney(), 1) << "and a spot then stakes the first chip";
}

TEST(KitTable, AJackpotRoundEndsWithTheMoneyShownEqualToTheBankrollAndNoChipLeft) {
  testing::TestWorld world;
  testing::FakeLayers layers;
  testing::FakeJackpotPanel pot(12'345);
  KitWidgets kit;
  // The builder holds references to kit and pot and runs at Load, so both must exist by then.
  world->Scenes().Register("StudPoker", [&kit, &pot](Node& root) {
    kit.money = &Node::Create(root, "bankroll", engine::LabelVisual{}).AddComponent<UserMoneyPanel>();
    Node& felt = Node::Create(root, "felt");
    Node& places = Node::Create(felt, "jackpotPlaces");
    // Gives the jackpot chips twenty places in a row, 40 units apart.
    for (int i = 0; i < 20; ++i) Node::Create(places, "place").SetLocalPosition({i * 40.0F, 200, 0});
    kit.chips = &felt.AddComponent<BaseChipController>();
    kit.chips->SetPlayerAnchor(&Node::Create(felt, "player"));
    kit.chips->SetDealerAnchor(&Node::Create(felt, "dealer"));
    kit.chips->SetJackpotAnchors(&places, nullptr);
    Node& row = Node::Create(root, "tray");
    kit.tray = &row.AddComponent<ChipBetPanelController>();
    kit.tray->SetChips(row, {5, 25, 100});
    kit.speed = &Node::Create(root, "speed").AddComponent<SpeedPanelController>(GameType::CARIBEAN_POKER);
    Node::Create(root, "table")
        .AddComponent<testing::TinyTable>(testing::TinyTable::Widgets{kit.money, kit.tray, kit.chips, &pot, kit.speed});
  });
  world->Scenes().Load("StudPoker");
  world.Frames(2);
  auto& table = *dynamic_cast<testing::TinyTable*>(BaseGameScene::Instance());
  const Money before = UserController::GetInstance().BankRoll();
  table.PlaceBet(100);
  // Set after the bet and before the deal, which draws from it. Card 0 is the player's ace of
  // spades and wins the jackpot.
  world->SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing({0, 48})));
  table.DealButton().Tap();
  // Stake and fee go out, the doubled stake and a tenth of the pot come in: -100 - 2 + 200 + 1234
  // leaves the player 1332 up.
  const Money booked = before - 100 - 2 + 200 + 1234;
  // No frame has run since the tap, so the money is booked before the show starts. The widgets
  // only have to catch up with it.
  EXPECT_EQ(UserController::GetInstance().BankRoll(), booked);
  Seconds(world, 1.2);
  DialogItem* box = nullptr;
  for (DialogItem* item : DialogManager::GetInstance().Items()) {
    if (item->IsOpen()) box = item;
  }
  ASSERT_NE(box, nullptr);
  // The jackpot message is confirmed, and a moment later the jackpot chips must lie on their
  // places.
  box->OnClickOK();
  Seconds(world, 1.5);
  EXPECT_EQ(kit.chips->JackpotChipList().empty(), false) << "two stacks laid out";
  Seconds(world, 10);
  EXPECT_EQ(kit.money->Shown(), Utility::ConvertMoneyNormal(booked));
  EXPECT_EQ(kit.chips->ShownChipCount(), 0U);
  EXPECT_EQ(UserController::GetInstance().BankRoll(), booked) << "the show moved no chip of the bankroll";
}

}  // namespace
}  // namespace baize
