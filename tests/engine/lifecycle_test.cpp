/*
 * Builds small node trees in a TestWorld and checks when component hooks run, what destruction
 * takes with it, and how positions, sizes and alpha pass down the tree. Recorder writes each hook
 * into a log, so one comparison fixes the whole order. Awake, activation, deactivation and
 * destruction run inside the calls that cause them, while Start and scene loads wait for a frame,
 * which is why tests step the world with Frames. Particles, scene singletons, the current world
 * and input fields follow the same pattern.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace baize::engine {
namespace {

// Holds the log by reference. The tests declare it before the world, so it is still there for
// hooks that run while the world is torn down.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>& out) : log(out) {}
  void Awake() override { log.push_back("awake"); }
  void OnActivated() override { log.push_back("activated"); }
  void Start() override { log.push_back("start"); }
  void OnDeactivated() override { log.push_back("deactivated"); }
  void OnDestroyed() override { log.push_back("destroyed"); }
  std::vector<std::string>& log;
};

using Lines = std::vector<std::string>;

TEST(Lifecycle, StartRunsBeforeTheFirstFrameNotInsideTheCallThatMadeIt) {
  Lines log;
  testing::TestWorld world;
  Node& node = Node::Create(world->LayerRoot(Layer::Table), "panel");
  node.AddComponent<Recorder>(log);
  EXPECT_EQ(log, (Lines{"awake", "activated"}));  // the caller can fill it before it starts
  world.Frames(1);
  EXPECT_EQ(log, (Lines{"awake", "activated", "start"}));
}

TEST(Lifecycle, ActivatedRunsAtEveryActivationAndStartOnlyOnce) {
  Lines log;
  testing::TestWorld world;
  Node& node = Node::Create(world->LayerRoot(Layer::Table), "panel");
  // Hidden before the component is added, so even Awake waits for the first activation.
  node.SetActive(false);
  node.AddComponent<Recorder>(log);
  EXPECT_TRUE(log.empty());
  node.SetActive(true);
  world.Frames(1);
  node.SetActive(false);
  node.SetActive(true);
  world.Frames(1);
  // Destroying an active node deactivates it first, and both hooks have run by the time the call
  // returns. The second activation above brought no second start.
  node.Destroy();
  EXPECT_EQ(log, (Lines{"awake", "activated", "start", "deactivated", "activated", "deactivated", "destroyed"}));
}

TEST(Lifecycle, ActiveSelfDiffersFromActiveInTheTree) {
  testing::TestWorld world;
  Node& parent = Node::Create(world->LayerRoot(Layer::Table), "parent");
  Node& child = Node::Create(parent, "child");
  parent.SetActive(false);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST(Lifecycle, AHandleToADestroyedNodeTestsAbsentAtOnce) {
  testing::TestWorld world;
  Node& parent = Node::Create(world->LayerRoot(Layer::Table), "parent");
  NodeRef child = Node::Create(parent, "child").GetRef();
  // The child goes with its parent within this call: the handle and the lookup by name are both
  // checked without stepping a frame.
  parent.Destroy();
  EXPECT_FALSE(child);
  EXPECT_EQ(world->FindNode("child"), nullptr);
}

TEST(Lifecycle, ReparentKeepsTheWorldPositionAndFindWalksPaths) {
  testing::TestWorld world;
  Node& a = Node::Create(world->LayerRoot(Layer::Table), "a");
  a.SetLocalPosition({100, 50});
  a.SetLocalScale(2);
  Node& b = Node::Create(world->LayerRoot(Layer::Table), "b");
  b.SetLocalPosition({-30, 10});
  Node& item = Node::Create(a, "item");
  item.SetLocalPosition({10, 10});
  // The parent's scale applies to the offset: 100 + 2 * 10 and 50 + 2 * 10.
  EXPECT_EQ(item.WorldPosition(), (Vec2{120, 70}));
  // The world position stays and the local one is worked out anew: 120 + 30 and 70 - 10 from b at
  // (-30, 10). Paths then find the item under b and no longer under a.
  item.SetParent(b);
  EXPECT_EQ(item.WorldPosition(), (Vec2{120, 70}));
  EXPECT_EQ(item.LocalPosition().xy(), (Vec2{150, 60}));
  EXPECT_EQ(world->LayerRoot(Layer::Table).Find("b/item"), &item);
  EXPECT_EQ(world->LayerRoot(Layer::Table).Find("a/item"), nullptr);
}

TEST(Lifecycle, GroupAlphaMultipliesWithEachItemsOwnAlpha) {
  testing::TestWorld world;
  Node& group = Node::Create(world->LayerRoot(Layer::Table), "group");
  Node& item = Node::Create(group, "item");
  group.SetGroupAlpha(0.5F);
  item.SetAlpha(0.5F);
  EXPECT_FLOAT_EQ(item.EffectiveAlpha(), 0.25F);
}

TEST(Lifecycle, AMissingRequiredNodeIsReportedNamingSceneAndNode) {
  testing::TestWorld world;
  std::string last;
  // The message arrives as a view, so it is copied into a string that can be read after the call.
  world->GetLog().SetSink([&](LogLevel, std::string_view m) { last = m; });
  Node& panel = Node::Create(world->LayerRoot(Layer::Table), "Panel");
  // A missing child gives a usable node with the name asked for instead of null, so the caller can
  // go on, and one warning names both the child and the node searched.
  Node& stand_in = panel.Require("DealButton");
  EXPECT_EQ(stand_in.Name(), "DealButton");
  EXPECT_NE(last.find("'DealButton'"), std::string::npos);
  EXPECT_NE(last.find("'Panel'"), std::string::npos);
  EXPECT_EQ(world->GetLog().WarningCount(), 1U);
}

TEST(Lifecycle, ComponentsMadeDuringSceneBuildActivateAfterTheBuildThenStart) {
  Lines log;
  testing::TestWorld world;
  world->Scenes().Register("Table", [&](Node& root) {
    Node& a = Node::Create(root.Find("Table") ? *root.Find("Table") : root, "a");
    a.AddComponent<Recorder>(log);
    log.push_back("built a");
    Node& b = Node::Create(a, "b");
    b.AddComponent<Recorder>(log);
    log.push_back("built b");
  });
  // Load only asks for the scene; the builder runs in the next frame.
  world->Scenes().Load("Table");
  EXPECT_TRUE(log.empty());  // deferred to a later frame
  world.Frames(1);
  // Both nodes are built before any hook runs, so Awake can count on the finished tree. Each
  // component then wakes and activates in turn, parent before child, and the starts come after
  // both.
  EXPECT_EQ(log, (Lines{"built a", "built b", "awake", "activated", "awake", "activated", "start", "start"}));
}

}  // namespace
}  // namespace baize::engine

#include "engine/particle_emitter.h"

namespace baize::engine {
namespace {

TEST(Particles, ABurstLivesItsLifetimeReusesItsNodesAndLetsTheWorldGoIdle) {
  testing::TestWorld world;
  Node& spot = Node::Create(world->LayerRoot(Layer::Table), "spot");
  auto& emitter = spot.AddComponent<ParticleEmitter>(ParticleSettings{.sprite = "misc/spark", .lifetime = 0.5F});
  world.Frames(1);
  emitter.Emit(20);
  EXPECT_EQ(emitter.Alive(), 20);
  EXPECT_FALSE(world->IsIdle());
  // These frames outlast the half-second lifetime. One more lets the world notice that nothing
  // moves and turn idle.
  world.Frames(31);
  EXPECT_EQ(emitter.Alive(), 0);
  world.Frames(1);
  EXPECT_TRUE(world->IsIdle());
  emitter.Emit(10);
  // Dead particles keep their nodes as children, so ten new ones fit among the twenty already
  // made.
  EXPECT_EQ(spot.ChildCount(), 20U);  // the pool is reused
}

}  // namespace
}  // namespace baize::engine

namespace baize::engine {
namespace {

// Destroys another node from its own destroy or deactivate hook, as pools do when a table goes.
struct Destroyer : Component {
  explicit Destroyer(NodeRef other, int& calls, bool onDeactivate = false)
      : victim(std::move(other)), count(calls), early(onDeactivate) {}
  // With the early flag the victim goes during deactivation, and the destroy hook then finds the
  // reference empty and does nothing more than count. Both hooks test it, since another path may
  // have destroyed the victim already.
  void OnDeactivated() override {
    if (early && victim) victim->Destroy();
  }
  void OnDestroyed() override {
    ++count;
    if (victim) victim->Destroy();
  }
  NodeRef victim;
  int& count;
  bool early;
};

TEST(Lifecycle, HooksThatDestroyOtherNodesOfTheSameDyingTreeAreSafe) {
  int calls = 0;
  testing::TestWorld world;
  Node& table = Node::Create(world->LayerRoot(Layer::Table), "table");
  Node& a = Node::Create(table, "a");
  Node& b = Node::Create(table, "b");
  Node& outside = Node::Create(world->LayerRoot(Layer::Table), "outside");
  // Destroying the table reaches a, whose hook destroys its sibling b while the same tree is being
  // taken down. In turn b destroys a node outside that tree when it is deactivated.
  a.AddComponent<Destroyer>(b.GetRef(), calls);
  b.AddComponent<Destroyer>(outside.GetRef(), calls, true);
  NodeRef outsideRef = outside.GetRef();
  table.Destroy();
  // One call for a and one for b: b is destroyed both by a and by the table but must not run its
  // hook twice.
  EXPECT_EQ(calls, 2);  // each destroy hook ran once
  EXPECT_FALSE(outsideRef);
  world.Frames(1);
}

struct HidesItself : Component {
  void OnActivated() override { GetNode().SetActive(false); }
};

TEST(Lifecycle, AnActivationHookThatHidesItsNodeLeavesTheChildrenInactive) {
  testing::TestWorld world;
  Node& parent = Node::Create(world->LayerRoot(Layer::Table), "parent");
  parent.SetActive(false);
  parent.AddComponent<HidesItself>();
  Node& child = Node::Create(parent, "child");
  // The hook hides the parent in the middle of this call, with the child already in place. The
  // walk down must then stop, or the child would count as active under a hidden parent.
  parent.SetActive(true);
  EXPECT_FALSE(parent.ActiveInHierarchy());
  EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST(Lifecycle, StretchedNodesFollowTheirParentsSizeAndAnglesReadBackInOneTurn) {
  testing::TestWorld world;
  Node& panel = Node::Create(world->LayerRoot(Layer::TopUi), "panel");
  panel.StretchToParent();
  // The layer root measures 1920 by 1080, and the stretched panel takes its size from there.
  EXPECT_EQ(panel.Size(), (Vec2{1920, 1080}));
  Node& mask = Node::Create(panel, "mask");
  mask.StretchToParent();
  // An explicit size takes over from the stretch, and the mask follows it at once, without a
  // frame.
  panel.SetSize({800, 600});
  EXPECT_EQ(mask.Size(), (Vec2{800, 600}));
  // Angles read back from 0 up to 360: -10 becomes 350 and 370 becomes 10.
  mask.SetLocalEulerAngles({-10, 370, 90});
  EXPECT_EQ(mask.LocalEulerAngles(), (Vec3{350, 10, 90}));
}

struct Holder : Component {};

TEST(Lifecycle, SceneSingletonsAreMadeAgainAfterTheirSceneGoes) {
  testing::TestWorld world;
  world->Scenes().Register("A", [](Node&) {});
  Holder& first = world->SceneSingleton<Holder>("Holder");
  EXPECT_EQ(&world->SceneSingleton<Holder>("Holder"), &first);
  // After the load the plain reference points at a destroyed object, so only this handle may be
  // asked whether it still exists.
  Ref<Holder> ref = MakeRef(first);
  world->Scenes().Load("A");
  world.Frames(1);
  EXPECT_FALSE(ref);
  // Asking again makes a new one, active and placed under the root of the new scene.
  Holder& second = world->SceneSingleton<Holder>("Holder");
  EXPECT_TRUE(second.GetNode().ActiveInHierarchy());
  EXPECT_NE(world->SceneRoot().Find("Holder"), nullptr);
}

}  // namespace
}  // namespace baize::engine

#include "engine/widgets.h"

namespace baize::engine {
namespace {

// Tests and tools hold several worlds whose lives overlap; the current one is always alive.
TEST(Lifecycle, TheCurrentWorldFallsBackOnlyToOneStillAlive) {
  // Held by pointer so that the worlds can end in any order.
  auto first = std::make_unique<testing::TestWorld>();
  auto second = std::make_unique<testing::TestWorld>();
  auto third = std::make_unique<testing::TestWorld>();
  second.reset();  // neither current nor last
  EXPECT_EQ(&World::Current(), &**third);
  // The second world is already gone, so the fallback has to pass over it and reach the first.
  third.reset();
  EXPECT_EQ(&World::Current(), &**first);
  auto fourth = std::make_unique<testing::TestWorld>();
  // Ending an older world must leave the current one as it is.
  first.reset();  // ended under a later world
  EXPECT_EQ(&World::Current(), &**fourth);
  fourth.reset();
  EXPECT_FALSE(World::HasCurrent());
}

TEST(Widgets, AnInputLimitCountsLettersNotBytes) {
  testing::TestWorld world;
  auto& field = Node::Create(world->LayerRoot(Layer::GameUi), "name").AddComponent<InputField>();
  field.SetCharacterLimit(5);
  // The fifth letter, ễ, takes three bytes in UTF-8, so a limit of five bytes would cut through
  // it.
  field.Edit("Nguyễn Văn");
  EXPECT_EQ(field.Text(), "Nguyễ");
}

}  // namespace
}  // namespace baize::engine
