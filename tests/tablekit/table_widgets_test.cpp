/*
 * Checks the small widgets around a table: the win text that fades, the chip block that rises, the
 * rules view, the rule tabs and the emoticon bubble. Each test builds bare nodes in a TestWorld,
 * adds the component and runs a frame before using it. Time then moves only by the frames the test
 * asks for, so states in the middle of an animation can be checked as well as its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets.h"
#include "shell/game_identity.h"
#include "tablekit/chip_block_panel.h"
#include "tablekit/emoticons.h"
#include "tablekit/fade.h"
#include "tablekit/misc_controller.h"
#include "tablekit/rule_panels.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

// The cast drops any fraction and the added frame makes up for it, so at least the time asked for
// has passed: 0.5 runs 31 frames.
void Seconds(testing::TestWorld& world, double s) { world.Frames(static_cast<int>(s * 60) + 1); }

TEST(Fade, AShowCancelsAPendingHide) {
  testing::TestWorld world;
  Node& root = world->SceneRoot();
  Node& holder = Node::Create(root, "winHolder");
  Node& win = Node::Create(holder, "win", engine::LabelVisual{});
  auto& misc =
      Node::Create(root, "misc").AddComponent<BaseMiscController>(BaseMiscController::Parts{.winText = &win}, 0.3F);
  world.Frames(1);
  misc.ShowTextWin("Win");
  Seconds(world, 0.6);
  misc.HideTextWin();
  Seconds(world, 0.2);
  // Proves that the hide is still under way, without which the next show would have nothing to
  // cancel.
  EXPECT_TRUE(Fade::Hiding(holder));
  misc.ShowTextWin("Win again");
  // Longer than a whole hide takes, as the end of the test shows, so a hide left running would
  // have switched the holder off by now.
  Seconds(world, 1.5);
  EXPECT_TRUE(holder.ActiveSelf()) << "the old hide came to nothing";
  EXPECT_FLOAT_EQ(holder.GroupAlpha(), 1);
  EXPECT_EQ(win.Text(), "Win again");
  misc.HideTextWin();
  Seconds(world, 1);
  EXPECT_FALSE(holder.ActiveSelf());
}

// The rise of 50 takes y from 20 to 70. If a show started from where the last one ended, the
// second would reach 120.
TEST(ChipBlockPanel, EveryShowRisesFromTheSamePlace) {
  testing::TestWorld world;
  Node& panel = Node::Create(world->SceneRoot(), "chipBlock");
  panel.SetLocalPosition({10, 20, 0});
  auto& block = panel.AddComponent<ChipBlockPanel>(50.0F);
  world.Frames(1);
  for (int show = 0; show < 3; ++show) {
    block.Show(130);
    Seconds(world, 1.8);
    EXPECT_FLOAT_EQ(panel.LocalPosition().y, 70) << "show " << show;
    EXPECT_EQ(block.Stack().size(), 3U);  // 100, 25, 5
    Seconds(world, 2);
    EXPECT_FALSE(panel.ActiveSelf());
  }
  block.Show(130);
  Seconds(world, 0.5);
  block.Show(30);  // a show during a show starts over, from the resting place
  EXPECT_FLOAT_EQ(panel.LocalPosition().y, 20);
  EXPECT_EQ(block.ShownChipCount(), 2U);

  // A panel the template keeps hidden rests where the template put it.
  Node& hidden = Node::Create(world->SceneRoot(), "hiddenBlock");
  hidden.SetLocalPosition({-40, 300, 0});
  hidden.SetActive(false);
  auto& later = hidden.AddComponent<ChipBlockPanel>(50.0F);
  world.Frames(1);
  later.Show(5);
  // Half a second in, the panel still stands at its resting place, so y is the 300 set while it
  // was hidden.
  Seconds(world, 0.5);
  EXPECT_FLOAT_EQ(hidden.LocalPosition().x, -40);
  EXPECT_FLOAT_EQ(hidden.LocalPosition().y, 300);
}

TEST(GameRuleIsolate, EveryEditionShowsItsGamesOwnRules) {
  testing::TestWorld world(1, BAIZE_SOURCE_ASSETS);
  world->Scenes().Register("Baccarat", [](Node&) {});
  world->Scenes().Load("Baccarat");
  world.Frames(1);
  // The rules shown are those of the current game, which follows from the loaded scene, so the
  // test stops here if that is wrong.
  ASSERT_EQ(Utility::GetCurrentGameType(), GameType::BACCARAT);
  Node& view = Node::Create(world->SceneRoot(), "rules");
  Node& text = Node::Create(view, "text", engine::LabelVisual{});
  auto& rules = Node::Create(world->SceneRoot(), "ruleIsolate").AddComponent<GameRuleIsolate>(view, text);
  world.Frames(1);
  EXPECT_FALSE(view.ActiveSelf());
  rules.ShowRule();
  EXPECT_TRUE(view.ActiveSelf());
  EXPECT_NE(text.Text().find("Banker"), std::string::npos) << text.Text();
}

TEST(RuleTabs, TheMarkFollowsTheSectionInViewAndATabScrollsToItsSection) {
  testing::TestWorld world;
  Node& strip = Node::Create(world->SceneRoot(), "tabs");
  auto& scroll = Node::Create(strip, "scroll").AddComponent<engine::ScrollView>();
  Node::Create(scroll.GetNode(), "content");
  std::vector<RuleTab> tabs;
  // The mark changes halfway between two sections, at 0.8 and 0.4. A position of 0.5 therefore
  // belongs to tab 1, and 0.2 to tab 2.
  for (const float at : {1.0F, 0.6F, 0.2F}) tabs.push_back({&Node::Create(strip, "mark"), at});
  auto& group = strip.AddComponent<RulePanelWithTabToggleGroupItem>(scroll, tabs);
  world.Frames(2);
  EXPECT_EQ(group.CurrentMarked(), 0);  // 1 lies above 0.8
  group.OnTabTapped(2);
  Seconds(world, 0.5);
  EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 0.2F);
  EXPECT_EQ(group.CurrentMarked(), 2) << "the mark followed the scroll on its way";
  scroll.SetNormalizedPosition(0.5F);
  world.Frames(1);
  EXPECT_EQ(group.CurrentMarked(), 1);
  // The scroll node is the strip's child 0, so the mark of tab i is child i + 1.
  EXPECT_TRUE(strip.Child(2)->ActiveSelf());
  EXPECT_FALSE(strip.Child(1)->ActiveSelf());
}

TEST(Emoticons, APictureStaysForItsLifeAndNoneHidesTheBubble) {
  testing::TestWorld world;
  Node::Create(world->SceneRoot(), "holder")
      .AddComponent<EmoticonHolder>(std::map<EmoticonType, std::vector<std::string>>{
          {EmoticonType::FOLD, {"", "avatars/fold.png"}}, {EmoticonType::JOY, {"", ""}}});
  Node& bubble = Node::Create(world->SceneRoot(), "bubble");
  auto& player = bubble.AddComponent<EmoticonPlayer>();
  world.Frames(1);
  EXPECT_FLOAT_EQ(player.GetLifeTime(), 2);
  // The speed multiplies the life: 2 * 0.5 leaves one second, so the bubble is up after 0.5 and
  // gone after 0.6 more.
  player.SetSpeed(0.5F);
  player.Show(EmoticonType::FOLD);
  Seconds(world, 0.5);
  EXPECT_TRUE(bubble.ActiveSelf());
  EXPECT_EQ(std::get<engine::SpriteVisual>(bubble.GetVisual()).path, "avatars/fold.png");
  Seconds(world, 0.6);
  EXPECT_FALSE(bubble.ActiveSelf()) << "gone after a second";
  EXPECT_TRUE(world->IsIdle()) << "and nothing left running for it";
  for (const EmoticonType empty : {EmoticonType::NONE, EmoticonType::JOY}) {
    // Switched on first, so that it is Show that has to hide it. JOY has entries in the holder and
    // still ends like NONE.
    bubble.SetActive(true);
    player.Show(empty);
    EXPECT_FALSE(bubble.ActiveSelf());
  }
}

}  // namespace
}  // namespace baize
