/*
 * Pins down when a routine started on a component runs, waits and ends. Frames are stepped by hand
 * through TestWorld, and the bodies leave marks in a log, a flag or a frame number that the test
 * then compares. StartRoutine runs a body at once up to its first wait; after that it moves on
 * only as frames pass or as the routine it awaits finishes. The later tests end routines from
 * outside and from within: by a stop, by destroying the node and by deactivating an ancestor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace baize::engine {
namespace {

struct Owner : Component {};

class RoutineTest : public ::testing::Test {
 protected:
  Node& MakeNode(const std::string& name = "owner") { return Node::Create(world->LayerRoot(Layer::Table), name); }
  Owner& MakeOwner() { return MakeNode().AddComponent<Owner>(); }
  std::vector<std::string> log;  // outlives the world, whose teardown may still write to it
  testing::TestWorld world;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOneStepPerFrame) {
  Owner& owner = MakeOwner();
  // The log is passed as a parameter and not captured. A coroutine keeps its parameters in its own
  // frame, while captures stay in the lambda object, which would then have to outlive the routine.
  auto body = [](std::vector<std::string>& out) -> Routine {
    out.push_back("a");
    co_await NextFrame();
    out.push_back("b");
    co_await Seconds(0);  // a wait of 0 still takes a frame
    out.push_back("c");
  };
  owner.StartRoutine(body(log));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  world.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  world.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
}

// Runs the given function once, in its first Update. The exchange empties fn before the call, so
// later frames find nothing to run, and the function may do as it likes to the component's fn
// meanwhile.
struct Updater : Component {
  explicit Updater(std::function<void()> f) : fn(std::move(f)) {}
  void Start() override { SetUpdating(true); }
  void Update(float) override {
    if (fn) std::exchange(fn, nullptr)();
  }
  std::function<void()> fn;
};

TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfTheFrameItWasAskedIn) {
  Node& node = MakeNode();
  uint64_t asked = 0;
  uint64_t resumed = 0;
  auto body = [](World& w, uint64_t& at) -> Routine {
    co_await EndOfFrame();
    at = w.GetClock().FrameCount();
  };
  // Declared before the component exists because the lambda needs it. The lambda runs only during
  // a frame, when the pointer has been set.
  Updater* updater = nullptr;
  updater = &node.AddComponent<Updater>([&] {
    asked = world->GetClock().FrameCount();
    updater->StartRoutine(body(*world, resumed));
  });
  world.Frames(3);
  // Rules out a false pass in which neither number was ever written and both are still 0.
  EXPECT_NE(asked, 0U);
  EXPECT_EQ(resumed, asked);
}

// Thirty steps of 1/60 s need not add up to exactly 0.5 in floating point. A sum just short of it
// would push the end to frame 31 if compared strictly.
TEST_F(RoutineTest, WaitsEndOnTheExactFrameWithoutAddingOneForRounding) {
  Owner& owner = MakeOwner();
  uint64_t ended = 0;
  auto body = [](World& w, uint64_t& at) -> Routine {
    co_await Seconds(0.5);
    at = w.GetClock().FrameCount();
  };
  owner.StartRoutine(body(*world, ended));
  // More frames than needed: the body records the frame it ended on, so the extra ones do not
  // affect the result.
  world.Frames(40);
  EXPECT_EQ(ended, 30U);  // 0.5 s at 60 Hz
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  Owner& owner = MakeOwner();
  bool game = false;
  bool real = false;
  auto wait = [](bool& flag, bool useReal) -> Routine {
    if (useReal) {
      co_await RealSeconds(0.1);
    } else {
      co_await Seconds(0.1);
    }
    flag = true;
  };
  world->GetClock().SetTimeScale(0);
  owner.StartRoutine(wait(game, false));
  owner.StartRoutine(wait(real, true));
  // 0.1 s is 6 frames at 60 Hz, so 12 are plenty for the real wait, while the scaled clock has not
  // moved at all.
  world.Frames(12);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  world->GetClock().SetTimeScale(1);
  // The game wait still has its full 0.1 s to go, and 6 frames at normal speed must be enough to
  // finish it.
  world.Frames(6);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ResumeInTheOrderTheyWereStarted) {
  Owner& owner = MakeOwner();
  auto body = [](std::vector<std::string>& out, std::string name) -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await NextFrame();
      out.push_back(name);
    }
  };
  owner.StartRoutine(body(log, "first"));
  owner.StartRoutine(body(log, "second"));
  world.Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndStartedOnesCanBeAwaited) {
  Owner& owner = MakeOwner();
  auto child = [](std::vector<std::string>& out) -> Routine {
    out.push_back("child");
    co_await Seconds(0.1);
    out.push_back("child done");
  };
  auto parent = [&child](Owner& o, std::vector<std::string>& out) -> Routine {
    // Awaiting a Routine directly runs it as part of this one, with no handle and no separate
    // start.
    co_await child(out);
    out.push_back("after inline");
    // The started child runs up to its own wait before StartRoutine returns, so its first line is
    // logged before the parent begins to wait for the handle.
    RoutineHandle started = o.StartRoutine(child(out));
    co_await started;
    out.push_back("after started");
  };
  owner.StartRoutine(parent(owner, log));
  world.Frames(30);
  EXPECT_EQ(log,
            (std::vector<std::string>{"child", "child done", "after inline", "child", "child done", "after started"}));
}

TEST_F(RoutineTest, AwaitingAStoppedRoutineNeverResumes) {
  Owner& owner = MakeOwner();
  auto forever = []() -> Routine {
    for (;;) co_await NextFrame();
  };
  RoutineHandle child = owner.StartRoutine(forever());
  bool resumed = false;
  auto waiter = [](RoutineHandle h, bool& flag) -> Routine {
    co_await h;
    flag = true;
  };
  owner.StartRoutine(waiter(child, resumed));
  // The waiter is already suspended on the handle by now. Being stopped does not count as
  // finishing, so nothing wakes it.
  owner.StopRoutine(child);
  world.Frames(10);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(child.Running());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWaitAndNoFurther) {
  Owner& owner = MakeOwner();
  auto body = [](Owner& o, std::vector<std::string>& out) -> Routine {
    out.push_back("start");
    co_await NextFrame();
    // The name matches the one given to StartRoutine below; a routine can be stopped by name as
    // well as by handle.
    o.StopRoutine("self");
    out.push_back("after stop");  // still runs: the stop takes effect at the next wait
    co_await NextFrame();
    out.push_back("never");
  };
  owner.StartRoutine(body(owner, log), "self");
  world.Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "after stop"}));
}

TEST_F(RoutineTest, StopAllFromInsideOneThatThenStartsItsSuccessor) {
  Owner& owner = MakeOwner();
  auto successor = [](std::vector<std::string>& out) -> Routine {
    co_await NextFrame();
    out.push_back("successor ran");
  };
  auto body = [&successor](Owner& o, std::vector<std::string>& out) -> Routine {
    co_await NextFrame();
    // This covers the running routine too, which therefore ends at its next wait. The successor is
    // started after the stop and must not be caught by it.
    o.StopAllRoutines();
    o.StartRoutine(successor(out));
    co_await NextFrame();
    out.push_back("never");
  };
  owner.StartRoutine(body(owner, log));
  world.Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"successor ran"}));
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEndsSilently) {
  Node& node = MakeNode();
  Owner& owner = node.AddComponent<Owner>();
  NodeRef ref = node.GetRef();
  auto body = [](Node& n, std::vector<std::string>& out) -> Routine {
    co_await NextFrame();
    // The body goes on to its next wait after this, so it may still write to the log but must not
    // touch n again.
    n.Destroy();
    out.push_back("after destroy");
    co_await NextFrame();
    out.push_back("never");
  };
  owner.StartRoutine(body(node, log));
  world.Frames(4);
  EXPECT_FALSE(ref);
  EXPECT_EQ(log, (std::vector<std::string>{"after destroy"}));
  // Checks that the ended routine was also dropped from the world's list, not merely left asleep.
  EXPECT_EQ(world->Routines().Count(), 0U);
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsItAndReactivatingDoesNotResume) {
  Node& parent = MakeNode("parent");
  Node& child = Node::Create(parent, "child");
  Owner& owner = child.AddComponent<Owner>();
  int ticks = 0;
  auto body = [](int& n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  };
  owner.StartRoutine(body(ticks));
  world.Frames(2);
  parent.SetActive(false);
  world.Frames(2);
  parent.SetActive(true);
  world.Frames(2);
  // Both ticks come from the first two frames. The two hidden frames add none, and neither do the
  // two after reactivation, so the routine was ended and not paused.
  EXPECT_EQ(ticks, 2);
  parent.SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(body(ticks)));  // none starts on an inactive owner
}

}  // namespace
}  // namespace baize::engine
