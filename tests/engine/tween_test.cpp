/*
 * Drives tweens frame by frame in a test world and checks where nodes end up, when callbacks run
 * and which clock the time comes from. Each test that needs a world builds its own, starts tweens
 * on nodes or bare numbers, and nothing moves on until Frames is called. A frame is a sixtieth of
 * a second, so 0.5 s takes 30 frames, and several tests run a frame or more beyond that to be past
 * the end. Callbacks write to locals captured by reference, which the checks then read. Two tests
 * evaluate the easing curves directly, without a world.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace baize::engine {
namespace {

TEST(Tweens, LandExactlyOnTheTargetBeforeTheCallbackForEveryEasing) {
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::OutElastic, Ease::InOutSine, Ease::OutBounce}) {
    testing::TestWorld world;
    Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
    // Compared exactly, so an easing that ends even slightly off 1 fails here.
    const Vec3 target{123.456F, -78.9F, 0};
    Vec3 seenAtCallback;
    // The position is copied inside the callback, so a target written only after the callback
    // would not pass.
    tween::MoveTo(chip, target, 0.37F).SetEase(ease).OnComplete([&] { seenAtCallback = chip.LocalPosition(); });
    world.Frames(30);
    EXPECT_EQ(seenAtCallback, target) << static_cast<int>(ease);
  }
}

TEST(Tweens, JumpsArcAboveTheLineAndShakesEndWhereTheyBegan) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  chip.SetLocalPosition({10, 20, 0});
  float highest = 0;
  // Starting at y 20 with a jump height of 80, the peak is 20 + 80 = 100. It is sampled once per
  // update, hence the tolerance of 1 below.
  tween::JumpTo(chip, {110, 20, 0}, 80, 0.5F).OnUpdate([&] { highest = std::max(highest, chip.LocalPosition().y); });
  world.Frames(31);
  EXPECT_EQ(chip.LocalPosition(), (Vec3{110, 20, 0}));
  EXPECT_NEAR(highest, 100, 1);
  tween::Shake(chip, 15, 0.3F);
  // The shake lasts 18 frames: ten leave it under way, and twenty are past its end.
  world.Frames(10);
  EXPECT_NE(chip.LocalPosition(), (Vec3{110, 20, 0}));
  world.Frames(10);
  EXPECT_EQ(chip.LocalPosition(), (Vec3{110, 20, 0}));
}

TEST(Tweens, BackOutOvershootsAndTheDefaultEasingDoesNot) {
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1.F);
  // Adding 0.05 in floats may step past 1 without hitting it, so both ends are checked exactly
  // below.
  for (float t = 0; t <= 1; t += 0.05F) EXPECT_LE(Evaluate(kDefaultEase, t), 1.F);
  EXPECT_EQ(Evaluate(kDefaultEase, 0), 0.F);
  EXPECT_EQ(Evaluate(kDefaultEase, 1), 1.F);
}

// The circular eases follow a quarter circle: slow then fast (in), fast then slow (out), and
// both halves of the in-out are the in and the out at half size.
TEST(Tweens, TheCircularEasesFollowAQuarterCircle) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // InCirc is 1 - sqrt(1 - t * t): at 0.8 that is 1 - 0.6 = 0.4. OutCirc mirrors it, giving 0.6 at
  // 0.2. InOutCirc at 0.25 is half of InCirc at 0.5, 0.1339746 / 2 = 0.0669873.
  const Case cases[] = {{Ease::InCirc, 0.5F, 0.1339746F},     {Ease::InCirc, 0.8F, 0.4F},
                        {Ease::OutCirc, 0.5F, 0.8660254F},    {Ease::OutCirc, 0.2F, 0.6F},
                        {Ease::InOutCirc, 0.25F, 0.0669873F}, {Ease::InOutCirc, 0.75F, 0.9330127F},
                        {Ease::InOutCirc, 0.5F, 0.5F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5);
    EXPECT_EQ(Evaluate(c.ease, 0), 0.F);
    EXPECT_EQ(Evaluate(c.ease, 1), 1.F);
  }
}

TEST(Tweens, RunInGameTimeAfterTheirDelayAndStandStillAtTimeScaleZero) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  bool done = false;
  tween::MoveXTo(chip, 100, 0.5F).SetDelay(0.5F).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  // These 30 frames use up the delay exactly, so the move has yet to begin.
  world.Frames(30);
  EXPECT_EQ(chip.LocalPosition().x, 0);
  world->GetClock().SetTimeScale(0);
  world.Frames(30);
  EXPECT_EQ(chip.LocalPosition().x, 0);
  world->GetClock().SetTimeScale(1);
  // The frames at scale zero counted for nothing: 15 more are 0.25 s of the 0.5 s move, and linear
  // easing makes that x = 50.
  world.Frames(15);
  EXPECT_NEAR(chip.LocalPosition().x, 50, 0.01);
  world.Frames(15);
  EXPECT_TRUE(done);
}

// The popup layer, and any node set on a clock of its own, counts real time for everything under
// it; a bare number follows its owner's clock. Beside them the table's tweens keep game time.
TEST(Tweens, UnderARealTimeNodeTheyCountRealTimeWhateverTheScale) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  Node& popup = Node::Create(world->LayerRoot(Layer::GameUi), "popup");
  // Set on the parent only, while the tweens belong to its child, so the child has to inherit the
  // clock.
  popup.SetRealTime(true);
  Node& part = Node::Create(popup, "part");
  Node& menu = Node::Create(world->LayerRoot(Layer::TopUi), "menu");
  float counted = 0;
  for (Node* node : {&chip, &part, &menu}) tween::MoveXTo(*node, 100, 0.5F).SetEase(Ease::Linear);
  // Moves no property of the node; the owner is passed for its clock.
  tween::Value(part, 0, 1, 0.5F, [&](float v) { counted = v; }).SetEase(Ease::Linear);
  world->GetClock().SetTimeScale(0);
  world.Frames(15);
  EXPECT_EQ(chip.LocalPosition().x, 0) << "the table stands still";
  EXPECT_NEAR(part.LocalPosition().x, 50, 0.01) << "under a node on its own clock";
  EXPECT_NEAR(menu.LocalPosition().x, 50, 0.01) << "on the popup layer";
  EXPECT_NEAR(counted, 0.5F, 0.001F);
  world->GetClock().SetTimeScale(1);
}

TEST(Tweens, RunOnWhileTheTargetIsInactiveAndEndQuietlyWhenItDies) {
  testing::TestWorld world;
  Node& a = Node::Create(world->LayerRoot(Layer::Table), "a");
  Node& b = Node::Create(world->LayerRoot(Layer::Table), "b");
  bool aDone = false;
  bool bDone = false;
  tween::ScaleTo(a, 2, 0.2F).OnComplete([&] { aDone = true; });
  tween::ScaleTo(b, 2, 0.2F).OnComplete([&] { bDone = true; });
  a.SetActive(false);
  // Three of the twelve frames, so both tweens are still running when b is destroyed.
  world.Frames(3);
  b.Destroy();
  world.Frames(20);
  EXPECT_TRUE(aDone);
  EXPECT_EQ(a.LocalScale().x, 2);
  EXPECT_FALSE(bDone);
  // The destroyed node's tween must be gone too, not merely silent.
  EXPECT_EQ(world->Tweens().Count(), 0U);
}

TEST(Tweens, TwoOnOnePropertyBothRunAndTheLaterWins) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  int finished = 0;
  tween::MoveYTo(chip, 100, 0.5F).OnComplete([&] { ++finished; });
  tween::MoveYTo(chip, -100, 0.5F).OnComplete([&] { ++finished; });
  // Both tweens end on the same frame, and the one started later writes last, leaving -100.
  world.Frames(31);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(chip.LocalPosition().y, -100);
}

TEST(Tweens, KillCancelsOrCompletes) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  int calls = 0;
  TweenRef a = tween::FadeTo(chip, 0, 1).OnComplete([&] { ++calls; });
  world.Frames(2);
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  TweenRef b = tween::RotateTo(chip, {0, 0, 90}, 1).OnComplete([&] { ++calls; });
  // Killed before any frame has run: passing true puts the node at its end value and runs the
  // callback within the call. The plain Kill above did neither, so the count of 1 is this one's.
  b.Kill(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(chip.LocalEulerAngles().z, 90);
  Node& gone = Node::Create(world->LayerRoot(Layer::Table), "gone");
  TweenRef c = tween::MoveXTo(gone, 5, 1).OnComplete([&] { ++calls; });
  gone.Destroy();
  c.Kill(true);  // completing by hand does not call back for a dead target
  EXPECT_EQ(calls, 1);
}

TEST(Tweens, SequencesPlayInOrderJoinsTogetherAndLoopsYoyo) {
  testing::TestWorld world;
  Node& chip = Node::Create(world->LayerRoot(Layer::Table), "chip");
  std::vector<std::string> log;
  // The move and the fade share 0 to 0.25 s, the interval lasts until 0.5 s, where the callback
  // runs, and the second move ends at 0.75 s, frame 45. The checks fall at frames 16 and 46, just
  // after the first pair and after the whole.
  Sequence()
      .Append(tween::MoveXTo(chip, 100, 0.25F).OnComplete([&] { log.push_back("x"); }))
      .Join(tween::FadeTo(chip, 0.5F, 0.25F).OnComplete([&] { log.push_back("fade"); }))
      .AppendInterval(0.25F)
      .AppendCallback([&] { log.push_back("callback"); })
      .Append(tween::MoveYTo(chip, 50, 0.25F))
      .Play()
      .OnComplete([&] { log.push_back("sequence"); });
  world.Frames(16);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "fade"}));
  world.Frames(30);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "fade", "callback", "sequence"}));
  EXPECT_EQ(chip.LocalPosition(), (Vec3{100, 50, 0}));

  Node& pulse = Node::Create(world->LayerRoot(Layer::Table), "pulse");
  // Two loops are one pass out and one back, 30 frames in all, so the scale ends at 1 rather than
  // 2.
  tween::ScaleTo(pulse, 2, 0.25F).SetLoops(2, LoopType::Yoyo);
  world.Frames(40);
  EXPECT_EQ(pulse.LocalScale().x, 1);  // there and back
}

TEST(Tweens, AValueTweenHandsEachStepToItsCallback) {
  testing::TestWorld world;
  std::vector<float> seen;
  tween::Value(10, 20, 0.1F, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  world.Frames(10);
  // 0.1 s is six frames, one call each, with none after the end although ten frames run. The
  // assertion stops the test before back() could read an empty vector.
  ASSERT_EQ(seen.size(), 6U);
  EXPECT_EQ(seen.back(), 20);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

}  // namespace
}  // namespace baize::engine
