/*
 * Steps the scene animations one frame at a time and compares positions, scales, angles and alphas
 * with values worked out by hand. The animations run as routines of the world, so nothing moves
 * unless the test advances frames. The tests also fix when callbacks come, and what becomes of an
 * animation whose node or scene disappears before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/scene_object_utils_new_ver.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;
using engine::Vec3;
using Utils = SceneObjectUtilsNewVer;

class SceneObjectUtilsTest : public ::testing::Test {
 protected:
  // A label, and not a bare node, because the fades need something drawn whose alpha they can
  // change.
  Node& MakeNode(const std::string& name = "obj") {
    return Node::Create(world->LayerRoot(engine::Layer::GameUi), name, engine::LabelVisual{.text = "x"});
  }
  testing::TestWorld world;
};

// Three frames of 1/60 s: the values 1/3, 2/3 and exactly the target, then the callback a frame
// later. Some animations make their first step in the frame of the call, others one frame later.
TEST_F(SceneObjectUtilsTest, StepsLinearlyLandOnTheTargetAndCallBackAFrameLater) {
  // At 60 frames a second this is three steps, few enough to list every expected value.
  constexpr float kTime = 0.05F;
  struct Case {
    const char* name;
    // Each row pairs a way to start an animation with a way to read the one number it changes, so
    // a single loop can check them all.
    std::function<void(Node&, std::function<void()>)> start;
    std::function<float(const Node&)> read;
    float from;
    float to;
    // Decides the whole timetable below: the values come one frame earlier when this is set, and
    // so does the callback.
    bool firstStepAtCall;
  };
  const std::vector<Case> cases = {
      {"linear move", [](Node& n, const auto& cb) { Utils::LinearMoveTo(n, {30, 0, 0}, kTime, 0, cb); },
       [](const Node& n) { return n.LocalPosition().x; }, 0, 30, false},
      {"scale", [](Node& n, const auto& cb) { Utils::ScaleTo(n, {4, 4, 1}, kTime, 0, cb); },
       [](const Node& n) { return n.LocalScale().x; }, 1, 4, false},
      {"rotation", [](Node& n, const auto& cb) { Utils::RotateTo(n, {}, {0, 0, 30}, kTime, 0, cb); },
       [](const Node& n) { return n.LocalEulerAngles().z; }, 0, 30, false},
      {"canvas fade", [](Node& n, const auto& cb) { Utils::FadeTo(0, 0.6F, n, kTime, 0, cb, true); },
       [](const Node& n) { return n.Alpha(); }, 0, 0.6F, true},
      {"3d fade", [](Node& n, const auto& cb) { Utils::FadeTo(0, 0.6F, n, kTime, 0, cb, false); },
       [](const Node& n) { return n.Tint().a; }, 0, 0.6F, true},
      {"curve move",
       [](Node& n, const auto& cb) { Utils::CurveMoveTo(n, 30, 0, 1, 0, 0, 0, kTime, 0, [cb](int) { cb(); }); },
       [](const Node& n) { return n.LocalPosition().y; }, 0, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node& node = MakeNode(c.name);
    // Declared outside the loop because the callback reads it by reference, to note the frame in
    // which it was called.
    int frame = 0;
    std::vector<int> calledAt;
    c.start(node, [&] { calledAt.push_back(frame); });
    // Read straight after the call, so this entry is already the first third for animations that
    // step at once, and the starting value for the others.
    std::vector<float> seen = {c.read(node)};
    for (frame = 1; frame <= 5; ++frame) {
      world.Frames(1);
      seen.push_back(c.read(node));
    }
    // Steps at the call and in frames 1 and 2 put the callback in frame 3. Starting one frame
    // later moves it to 4.
    EXPECT_EQ(calledAt, (std::vector<int>{c.firstStepAtCall ? 3 : 4}));
    const float d = c.to - c.from;
    // For a move from 0 to 30 these are 10, 20, 30, 30, 30. A late starter gets 0 in front, and
    // the others are filled up with the target to match the six values read.
    std::vector<float> expected = {c.from + d / 3, c.from + d * 2 / 3, c.to, c.to, c.to};
    if (!c.firstStepAtCall) expected.insert(expected.begin(), c.from);
    expected.resize(seen.size(), c.to);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << "value " << i;
    // Compared exactly, unlike the steps: adding up fractions could stop slightly off, so the end
    // must be set to the target.
    EXPECT_EQ(seen.back(), c.to) << "the last value is the target itself";
  }
}

TEST_F(SceneObjectUtilsTest, ALoopBackReturnsToTheOriginAndCallsBackOnceThere) {
  Node& node = MakeNode();
  node.SetLocalPosition({5, 5, 0});
  std::vector<Vec3> atCallback;
  // Records the position at each callback, so the one expected entry proves both that it was
  // called once and that this happened back at the origin, not at the far end.
  Utils::LinearMoveTo(node, {65, 5, 0}, 0.1F, 0, [&] { atCallback.push_back(node.LocalPosition()); }, true);
  // The outward leg is 0.1 s, or six frames, and the return follows it.
  world.Frames(6);
  EXPECT_EQ(node.LocalPosition(), (Vec3{65, 5, 0}));
  world.Frames(30);
  EXPECT_EQ(atCallback, (std::vector<Vec3>{{5, 5, 0}}));

  node.SetLocalEulerAngles({});
  int turns = 0;
  Utils::RotateTo(node, {0, 0, 0}, {0, 0, 90}, 0.1F, 0, [&] { ++turns; }, true);
  world.Frames(30);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(node.LocalEulerAngles(), (Vec3{}));
}

TEST_F(SceneObjectUtilsTest, ARotationStartsFromTheNormalisedAngleAndDoesNotWrap) {
  Node& node = MakeNode();
  Utils::RotateTo(node, {-10, 0, 0}, {10, 0, 0}, 1.0F);
  // The start is written at once, and -10 is stored as 350. The target stays 10, so the turn runs
  // down through 180 and not the short way across zero.
  EXPECT_EQ(node.LocalEulerAngles().x, 350);
  world.Frames(30);  // half of the sixty steps, the first one frame after the call
  EXPECT_NEAR(node.LocalEulerAngles().x, 180, 1e-3) << "350 to 10 turns 340 degrees backwards";
}

TEST_F(SceneObjectUtilsTest, ACanvasFadeWritesOnlyWhatItFoundAndEndsWhenOneIsGone) {
  Node& panel = MakeNode("panel");
  Node& kept = Node::Create(panel, "kept", engine::SpriteVisual{.path = "a"});
  Node& hidden = Node::Create(panel, "hidden", engine::SpriteVisual{.path = "b"});
  Node& group = Node::Create(panel, "group");  // draws nothing: no alpha of its own to fade
  hidden.SetActive(false);
  int calls = 0;
  // The set of nodes to fade is fixed here, which is why the child added on the next line is left
  // alone.
  Utils::FadeTo(0, 1, panel, 1.0F, 0, [&] { ++calls; });
  Node& late = Node::Create(panel, "late", engine::SpriteVisual{.path = "c"});
  world.Frames(10);
  // The first step falls in the call, so ten frames later the alpha is 11/60, about 0.18.
  EXPECT_GT(kept.Alpha(), 0.1F);
  EXPECT_EQ(kept.Alpha(), panel.Alpha());
  EXPECT_EQ(hidden.Alpha(), 1) << "inactive when the fade began";
  EXPECT_EQ(late.Alpha(), 1) << "added after the fade began";
  EXPECT_EQ(group.Alpha(), 1);

  kept.Destroy();
  world.Frames(1);
  EXPECT_EQ(calls, 0) << "the step that finds it gone ends the fade at the next";
  // The fade gives up without finishing, but it still calls back, so code waiting for it is not
  // left hanging.
  world.Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_LT(panel.Alpha(), 0.5F) << "it does not jump to the end";
}

TEST_F(SceneObjectUtilsTest, AnObjectDestroyedMidwayEndsTheMoveQuietly) {
  Node& node = MakeNode();
  int calls = 0;
  Utils::LinearMoveTo(node, {100, 0, 0}, 0.2F, 0, [&] { ++calls; });
  Utils::ScaleTo(node, {2, 2, 1}, 0.2F, 0, [&] { ++calls; });
  Utils::MoveBySin(node, 100, 0.2F, 1, 10, 50, 0, [&] { ++calls; });
  // This run has no end of its own, so only the loss of its node can stop it.
  Utils::MoveCurveRect(node, {}, 110, 110, 45, 25, 1, 0, [&] { ++calls; }, 0);
  // Lets all four get under way, so that the node is lost in the middle of each.
  world.Frames(3);
  node.Destroy();
  world.Frames(30);
  // No callback comes here, in contrast to the canvas fade that loses one of its children. The
  // routine count shows that nothing is left running either.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(world->Routines().Count(), 0U);
}

TEST_F(SceneObjectUtilsTest, DelayedCallsCountGameTimeAndDieWithTheScene) {
  world->GetClock().SetTimeScale(0.5F);
  std::vector<uint64_t> calledAt;
  auto note = [&] { calledAt.push_back(world->GetClock().FrameCount()); };
  // At half speed 0.1 s of game time takes 0.2 s, which is 12 frames.
  Utils::DelayInvokeMethod(note, 0.1F);
  Utils::DelayInvokeMethod(note, 0);
  world.Frames(20);
  EXPECT_EQ(calledAt, (std::vector<uint64_t>{1, 12})) << "0 is the next frame; 0.1 s at half speed is 12";

  world->Scenes().Register("Other", [](Node&) {});
  int late = 0;
  Node& node = MakeNode();
  // Both of these need six frames at half speed, while the scene changes on the next one, so
  // neither can finish first.
  Utils::DelayInvokeMethod([&] { ++late; }, 0.05F);
  Utils::LinearMoveTo(node, {10, 0, 0}, 0.05F, 0, [&] { ++late; });
  ASSERT_TRUE(world->Scenes().Load("Other"));
  world.Frames(20);
  EXPECT_EQ(late, 0);
  // Delayed calls must go on working after the object that carried the earlier ones has gone with
  // its scene.
  Utils::DelayInvokeMethod([&] { ++late; }, 0);
  world.Frames(1);
  EXPECT_EQ(late, 1) << "the next use makes a new holder in the new scene";
}

TEST_F(SceneObjectUtilsTest, ASineMoveGlidesInRisesByItsIncreaseAndCallsBack) {
  Node& node = MakeNode();
  node.SetLocalPosition({10, 0, 3});
  int calls = 0;
  Utils::MoveBySin(node, 100, 0.5F, -1, 20, 400, 0, [&] { ++calls; });
  EXPECT_EQ(node.LocalPosition(), (Vec3{10, 0, 3})) << "no jump in the frame of the call";
  float largestJump = 0;
  Vec3 last = node.LocalPosition();
  // Stops on the frame of the callback, so the checks below see the final position. The limit of
  // 60 frames, twice the half second asked for, keeps a missing callback from looping for ever.
  for (int i = 0; i < 60 && calls == 0; ++i) {
    world.Frames(1);
    largestJump = std::max(largestJump, std::abs(node.LocalPosition().x - last.x));
    last = node.LocalPosition();
  }
  EXPECT_EQ(calls, 1);
  const float y = 100;
  EXPECT_EQ(node.LocalPosition().y, y);
  // The rise of 100 is a quarter of the 400 period, where the sine is at its peak. With direction
  // -1 and a swing of 20, x goes from 10 to about -10.
  EXPECT_NEAR(node.LocalPosition().x, 10 - 20 * std::sin(y * 3.14F * 2 / 400), 1e-4);
  EXPECT_EQ(node.LocalPosition().z, 3);
  EXPECT_LT(largestJump, 4) << "x swings smoothly";
}

// The new-game badge's light: round a rounded square of half-side 110, corners of radius 45.
TEST_F(SceneObjectUtilsTest, TheRectangleRunGoesClockwiseRoundTheRoundedSquareForEver) {
  Node& light = MakeNode();
  Utils::MoveCurveRect(light, {}, 110, 110, 45, 25, 1, 0, {}, 0);
  world.Frames(1);
  // One frame in, the light is on the top edge at x = -60, which is 5 past the end of the top left
  // corner's arc.
  EXPECT_EQ(light.LocalPosition().xy(), (engine::Vec2{-110 + 45 + 5, 110}));
  std::vector<int> quadrants;
  for (int i = 0; i < 600; ++i) {
    world.Frames(1);
    const engine::Vec2 p = light.LocalPosition().xy();
    // The path may leave the square of half-side 110 by no more than 26 on either axis.
    ASSERT_LE(std::abs(p.x), 110 + 26) << "frame " << i;
    ASSERT_LE(std::abs(p.y), 110 + 26) << "frame " << i;
    // Numbers the quarters clockwise from the top left, with y pointing up, so a clockwise run
    // counts 1, 2, 3, 4 and starts again.
    const int q = p.x < 0 ? (p.y > 0 ? 1 : 4) : (p.y > 0 ? 2 : 3);
    // Only changes of quarter are kept, so the list is the order of visits and not one entry per
    // frame.
    if (quadrants.empty() || quadrants.back() != q) quadrants.push_back(q);
  }
  // Five entries mean that the light has been through all four quarters and come back into the
  // first, so it does not stop after one lap.
  ASSERT_GE(quadrants.size(), 5U);
  for (size_t i = 1; i < quadrants.size(); ++i) {
    // The remainder wraps the count: after 4 comes 4 % 4 + 1 = 1.
    EXPECT_EQ(quadrants[i], quadrants[i - 1] % 4 + 1) << "top left, top right, bottom right, bottom left";
  }

  Node& still = MakeNode("still");
  still.SetLocalPosition({7, -3, 0});
  // Only the last argument differs from the run above. With 1 there, the call itself must not move
  // the node to the top edge.
  Utils::MoveCurveRect(still, {}, 110, 110, 45, 25, 1, 0, {}, 1);
  EXPECT_EQ(still.LocalPosition(), (Vec3{7, -3, 0})) << "any other edge starts where it stands";
}

}  // namespace
}  // namespace baize
