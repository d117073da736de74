/*
 * Drives popup show and hide animations frame by frame, then the creation of panels from templates
 * and of on-demand panels that exist once per scene. A show takes 36 frames and a hide 30, at 60
 * frames a second, and the tests look just before and at those ends. Showing and hiding act on the
 * same node and each cancels the other, which is what lets a popup be reopened halfway through
 * closing.
 */
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/base_popup.h"
#include "shell/popup_animation.h"
#include "shell/popup_maker.h"
#include "shell/scene_object_utils_new_ver.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

class PopupTest : public ::testing::Test {
 protected:
  // Each call makes a new node under the top layer, so several popups can be used in one test
  // without sharing animation state.
  Node& MakePopup() { return Node::Create(world->LayerRoot(engine::Layer::TopUi), "popup"); }
  testing::TestWorld world;
};

TEST_F(PopupTest, AFadingPopupTakesNoTapsUntilItShowsAgain) {
  Node& popup = MakePopup();
  Node& ok = Node::Create(popup, "ok");
  Node& off = Node::Create(popup, "off");
  int acted = 0;
  ok.AddComponent<engine::Button>().AddOnClick([&] { ++acted; });
  // Disabled before the hide begins, so that the end of the test can tell a restored control from
  // one that was simply switched on.
  off.AddComponent<engine::Button>().SetInteractable(false);
  Utility::AnimHide(popup, [] {});
  // Ten of the hide's thirty frames, so the popup is still partly visible when it is tapped.
  world.Frames(10);
  ASSERT_TRUE(Utility::IsHiding(popup));
  ok.GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(acted, 0) << "a fading popup took a tap";
  // The fading popup still has to swallow the tap itself. Ignoring it is not enough, as the tap
  // would then reach whatever is underneath.
  EXPECT_TRUE(popup.BlocksInput()) << "a tap on it falls through to what lies beneath";
  // Reopening makes the controls usable at once, without waiting for the show to finish.
  Utility::AnimShow(popup);
  ok.GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(popup.BlocksInput());
  EXPECT_FALSE(off.GetComponent<engine::Button>()->Interactable()) << "a control disabled on purpose woke";
}

TEST_F(PopupTest, ShowFadesInAndGrowsWithAnOvershootThenCallsBack) {
  Node& popup = MakePopup();
  popup.SetActive(false);
  int shown = 0;
  Utility::AnimShow(popup, [&] { ++shown; });
  // Checked before any frame has run: the popup becomes active already transparent and at scale
  // zero, so it cannot flash at full size first.
  EXPECT_TRUE(popup.ActiveSelf());
  EXPECT_EQ(popup.GroupAlpha(), 0);
  EXPECT_EQ(popup.LocalScale().x, 0);
  float largest = 0;
  for (int frame = 1; frame <= 36; ++frame) {
    world.Frames(1);
    // Records the peak, because the scale goes past 1 and comes back; looking only at the end
    // would miss the overshoot.
    largest = std::max(largest, popup.LocalScale().x);
    if (frame == 21) EXPECT_EQ(popup.GroupAlpha(), 1) << "faded in after 0.35 s";
    EXPECT_EQ(shown, frame == 36 ? 1 : 0) << "called back when the scale lands, at 0.6 s; frame " << frame;
  }
  EXPECT_GT(largest, 1.05F);
  EXPECT_EQ(popup.LocalScale().x, 1);
}

// A popup belongs to the player: a table that runs its clock fast or stops it must not make the
// popup jump or hang half drawn.
TEST_F(PopupTest, ShowAndHideTakeTheirRealTimeWhateverTheGameClocksScale) {
  // On the game clock, scale 0 would leave the fade at zero for good, and scale 4 would finish its
  // 21 frames' worth in about 6. Being partly faded after 10 frames rules out both.
  for (const float scale : {0.0F, 4.0F}) {
    world->GetClock().SetTimeScale(scale);
    Node& popup = MakePopup();
    int shown = 0;
    Utility::AnimShow(popup, [&] { ++shown; });
    world.Frames(10);
    EXPECT_GT(popup.GroupAlpha(), 0) << "scale " << scale;
    EXPECT_LT(popup.GroupAlpha(), 1) << "scale " << scale;
    // Brings the total to 36 frames, the full length of a show.
    world.Frames(26);
    EXPECT_EQ(shown, 1) << "scale " << scale;
    EXPECT_EQ(popup.LocalScale().x, 1);
    Utility::AnimHide(popup);
    // One frame short of the half second a hide lasts, so the pair of checks fixes the exact frame
    // on which the popup switches off.
    world.Frames(29);
    EXPECT_TRUE(popup.ActiveSelf()) << "scale " << scale;
    world.Frames(1);
    EXPECT_FALSE(popup.ActiveSelf()) << "scale " << scale;
  }
  world->GetClock().SetTimeScale(1);
}

TEST_F(PopupTest, HideDeactivatesUnlessACallbackDecides) {
  Node& plain = MakePopup();
  Utility::AnimHide(plain);
  EXPECT_TRUE(Utility::IsHiding(plain));
  world.Frames(29);
  EXPECT_TRUE(plain.ActiveSelf());
  world.Frames(1);
  EXPECT_FALSE(plain.ActiveSelf()) << "0.5 s";
  EXPECT_FALSE(Utility::IsHiding(plain));

  Node& decided = MakePopup();
  int called = 0;
  // Given a callback, the hide leaves the node active and fully transparent. Whoever passes one
  // must deactivate or reuse the node.
  Utility::AnimHide(decided, [&] { ++called; });
  world.Frames(30);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(decided.ActiveSelf()) << "left to the callback";
  EXPECT_EQ(decided.GroupAlpha(), 0);
}

TEST_F(PopupTest, AShowAndAHideOnOneObjectCancelEachOther) {
  Node& popup = MakePopup();
  Utility::AnimHide(popup);
  world.Frames(15);
  int shown = 0;
  Utility::AnimShow(popup, [&] { ++shown; });
  // The cancelled hide had 15 frames left, so 60 is ample for it to do harm if it were still
  // running.
  world.Frames(60);
  EXPECT_TRUE(popup.ActiveSelf()) << "the old fade must not switch the reopened popup off";
  EXPECT_EQ(popup.GroupAlpha(), 1);
  EXPECT_EQ(shown, 1);

  Utility::AnimShow(popup, [&] { ++shown; });
  world.Frames(10);
  Utility::AnimHide(popup);
  // Outlasts both animations, so a show that had survived would have called back by now.
  world.Frames(60);
  EXPECT_FALSE(popup.ActiveSelf());
  EXPECT_EQ(shown, 1) << "the cut-short show never calls back";
}

TEST_F(PopupTest, APanelFromATemplateFillsItsCanvasAtScaleOneAsAskedActive) {
  Node& canvas = Node::Create(world->LayerRoot(engine::Layer::GameUi), "gamePlayCanvas");
  canvas.SetSize({1920, 1080});
  // The canvas is found by its name, and the last argument decides whether the new panel starts
  // active.
  Node& panel = Utility::CreateInstance("prefab/Rules", "gamePlayCanvas", false);
  EXPECT_EQ(panel.Parent(), &canvas);
  EXPECT_TRUE(panel.Stretched());
  EXPECT_EQ(panel.Size(), (engine::Vec2{1920, 1080}));
  EXPECT_EQ(panel.LocalScale(), engine::Vec3::One());
  EXPECT_EQ(panel.LocalPosition(), engine::Vec3{});
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(std::get<engine::TemplateVisual>(panel.GetVisual()).path, "prefab/Rules");

  Node& added = SceneObjectUtilsNewVer::AddPanelToCanvas("prefab/ChangeLog", "functionCanvas");
  EXPECT_TRUE(added.ActiveSelf());
  ASSERT_NE(added.Parent(), nullptr);
  EXPECT_EQ(added.Parent()->Name(), "functionCanvas");
  EXPECT_EQ(added.Parent()->Parent(), &world->LayerRoot(engine::Layer::TopUi)) << "a missing canvas is made on top";
  EXPECT_EQ(&Utility::FindCanvas("functionCanvas"), added.Parent()) << "and found again";

  // The sample is inactive and the tray is scaled to 0.6. The copy must come out active and with
  // the tray's scale, which shows that neither is simply taken over from the sample.
  Node& sample = Node::Create(canvas, "chip", engine::SpriteVisual{.path = "Chip/chip_25"});
  sample.SetActive(false);
  Node& tray = Node::Create(canvas, "tray");
  tray.SetLocalScale(0.6F);
  bool isNew = false;
  Node& chip = Utility::CreateObject(sample, canvas, tray, isNew);
  EXPECT_TRUE(isNew);
  EXPECT_NE(&chip, &sample);
  EXPECT_TRUE(chip.ActiveSelf());
  EXPECT_EQ(chip.LocalScale().x, 0.6F);
}

// The smallest panel that can be made on demand. Its counter shows that waking happens once for
// each panel made and not once for each request.
struct AccountPanel : BasePopup<AccountPanel> {
  int awoken = 0;
  void Awake() override { ++awoken; }
};

TEST_F(PopupTest, AnOnDemandPanelIsMadeOnceAndAgainAfterASceneChange) {
  AccountPanel& panel = AccountPanel::GetInstance(PopupType::CreateUser);
  EXPECT_EQ(std::get<engine::TemplateVisual>(panel.GetNode().GetVisual()).path, "prefab/CreateUserPanel");
  EXPECT_EQ(panel.GetNode().Parent()->Name(), "functionCanvas");
  EXPECT_EQ(panel.awoken, 1) << "its parts are there when it wakes";
  EXPECT_TRUE(panel.GetNode().ActiveSelf());
  // Created after the panel and so placed in front of it, which gives the next request something
  // to move past.
  Node& other = Node::Create(*panel.GetNode().Parent(), "rules");
  EXPECT_EQ(&AccountPanel::GetInstance(PopupType::CreateUser), &panel);
  EXPECT_GT(panel.GetNode().SiblingIndex(), other.SiblingIndex()) << "every use brings it to the front";

  world->Scenes().Register("Next", [](Node&) {});
  world->Scenes().Load("Next");
  world.Frames(1);
  // The scene change took the panel with it, so the old reference must not be used from here on.
  // The lookup has to give null and not a pointer to the lost panel.
  EXPECT_EQ(OnDemandPanel<AccountPanel>::Existing(), nullptr);
  EXPECT_EQ(AccountPanel::GetInstance(PopupType::CreateUser).awoken, 1) << "a new one";
}

}  // namespace
}  // namespace baize
