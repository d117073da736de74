/*
 * Checks the message bus, scene changes and delayed calls, and above all how they meet when a
 * scene is replaced. A broadcast calls its listeners before it returns, whereas loading a scene
 * only leaves a request that a later frame carries out. That change takes the old scene's nodes,
 * its ordinary listeners and its ordinary delayed calls with it; those registered with a final
 * true stay. Where components write to a log as they are destroyed, the log must be declared
 * before the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/messenger.h"
#include "engine/node.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace baize::engine {
namespace {

using Lines = std::vector<std::string>;

TEST(Bus, DeliversInOrderOfRegistrationWithTypedArguments) {
  testing::TestWorld world;
  Messenger& bus = world->Bus();
  Lines log;
  bus.AddListener<int, std::string>("Bet", [&](int v, std::string s) { log.push_back("1:" + std::to_string(v) + s); });
  bus.AddListener<int, std::string>("Bet", [&](int v, std::string s) { log.push_back("2:" + std::to_string(v) + s); });
  bus.Broadcast("Bet", 25, std::string("x"));
  bus.Broadcast("Nobody", 1);  // nobody listens: nothing happens
  EXPECT_EQ(log, (Lines{"1:25x", "2:25x"}));
}

TEST(Bus, TheFirstListenerFixesTheSignatureUntilTheSceneChanges) {
  testing::TestWorld world;
  Messenger& bus = world->Bus();
  int calls = 0;
  bus.AddListener<int>("Chip", [&](int) { ++calls; });
  // An id of 0 means the listener was refused. The name already belongs to an int signature.
  EXPECT_EQ(bus.AddListener<float>("Chip", [&](float) { ++calls; }), 0U);
  bus.Broadcast("Chip", 1.5F);  // the wrong signature is refused, not converted
  EXPECT_EQ(calls, 0);
  // One warning for the refused listener and one for the broadcast with a float.
  EXPECT_EQ(world->GetLog().WarningCount(), 2U);
  // Cleanup forgets the signature along with the listener, so the same name can now be claimed for
  // float.
  bus.Cleanup();
  EXPECT_NE(bus.AddListener<float>("Chip", [&](float) { ++calls; }), 0U);
}

TEST(Bus, ListenersMayAddRemoveAndBroadcastDuringDelivery) {
  testing::TestWorld world;
  Messenger& bus = world->Bus();
  Lines log;
  // Captured by reference, since the id is known only after the first listener has been
  // registered.
  Messenger::ListenerId second = 0;
  bus.AddListener<>("Go", [&] {
    log.push_back("first");
    bus.RemoveListener("Go", second);  // removed before its turn: not called
    // A listener added during a delivery waits for the next broadcast of that name. The nested
    // broadcast below, by contrast, is delivered in full before this listener returns.
    bus.AddListener<>("Go", [&] { log.push_back("added"); });
    bus.Broadcast("Nested");
  });
  second = bus.AddListener<>("Go", [&] { log.push_back("second"); });
  bus.AddListener<>("Nested", [&] { log.push_back("nested"); });
  bus.Broadcast("Go");
  EXPECT_EQ(log, (Lines{"first", "nested"}));
  log.clear();
  bus.RemoveListener("Go", 12345);  // absent: nothing
  bus.Broadcast("Go");
  // The first listener adds another copy during this round as well, but that one waits in turn, so
  // just the copy from the first round is heard.
  EXPECT_EQ(log, (Lines{"first", "nested", "added"}));
}

struct Record {
  int win = 0;
};

TEST(Bus, ArgumentsTravelByValueTypeAndTextLiteralsAsStrings) {
  testing::TestWorld world;
  Messenger& bus = world->Bus();
  int win = 0;
  std::string said;
  // Registered as a const reference and broadcast as a plain Record: the two must count as the
  // same signature, or the warning check at the end fails.
  bus.AddListener<const Record&>("Result", [&](const Record& r) { win = r.win; });
  bus.AddListener<std::string>("Say", [&](std::string s) { said = std::move(s); });
  bus.Broadcast("Result", Record{250});
  bus.Broadcast("Say", "hello");
  EXPECT_EQ(win, 250);
  EXPECT_EQ(said, "hello");
  EXPECT_EQ(world->GetLog().WarningCount(), 0U);
}

TEST(Bus, PermanentListenersSurviveASceneChange) {
  testing::TestWorld world;
  int plain = 0;
  int permanent = 0;
  world->Bus().AddListener<>("Ping", [&] { ++plain; });
  world->Bus().AddListener<>("Ping", [&] { ++permanent; }, true);
  world->Scenes().Register("Next", [](Node&) {});
  world->Scenes().Load("Next");
  // The load is carried out in this frame; the broadcast that follows meets only what survived it.
  world.Frames(1);
  world->Bus().Broadcast("Ping");
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(permanent, 1);
}

// Notes which scene is current at the moment its node is destroyed, which shows whether teardown
// comes before or after the change of name.
struct NameProbe : Component {
  explicit NameProbe(Lines& out) : log(out) {}
  void OnDestroyed() override { log.push_back("destroyed in " + GetWorld().Scenes().CurrentName()); }
  Lines& log;
};

TEST(Scenes, ASceneChangeInsideABusListenerIsDeferredAndOrdered) {
  Lines log;
  testing::TestWorld world;
  world->Scenes().Register("A", [&](Node& root) {
    Node::Create(root, "table").AddComponent<NameProbe>(log);
    world->Bus().AddListener<>("Leave", [&] {
      // Asked for from a listener that belongs to the scene being left. Tearing the scene down
      // right here would destroy the very listener that is running, so it has to wait for the next
      // frame.
      world->Scenes().Load("B");
      log.push_back("listener returned");
    });
  });
  world->Scenes().Register("B", [&](Node&) { log.push_back("building B"); });
  world->Scenes().Load("A");
  world.Frames(1);
  world->Bus().Broadcast("Leave");
  EXPECT_EQ(log, (Lines{"listener returned"}));
  world.Frames(1);
  // The old nodes go while A is still the current name, and only then is B built.
  EXPECT_EQ(log, (Lines{"listener returned", "destroyed in A", "building B"}));
  EXPECT_EQ(world->Scenes().CurrentName(), "B");
  EXPECT_EQ(world->Bus().ListenerCount(), 0U);
}

TEST(Scenes, AnUnknownSceneLeavesTheCurrentOneAsItIs) {
  testing::TestWorld world;
  world->Scenes().Register("A", [](Node& root) { Node::Create(root, "table"); });
  world->Scenes().Load("A");
  world.Frames(1);
  // Load reports failure straight away, and the next frame must not tear anything down.
  EXPECT_FALSE(world->Scenes().Load("Nowhere"));
  world.Frames(1);
  EXPECT_EQ(world->Scenes().CurrentName(), "A");
  EXPECT_NE(world->FindNode("table"), nullptr);
}

TEST(DelayedCalls, RunInRealTimeSurviveDeactivationAndDieWithTheScene) {
  Lines log;
  testing::TestWorld world;
  world->Scenes().Register("A", [](Node&) {});
  // With game time stopped, a delay can only run out if it counts real time.
  world->GetClock().SetTimeScale(0);
  Node& panel = Node::Create(world->LayerRoot(Layer::GameUi), "panel");
  world->Delays().After(0.1, panel, [&] { log.push_back("scene call"); });
  panel.SetActive(false);  // owner-less in effect: deactivation does not stop it
  world->Delays().After(0.1, [&] { log.push_back("persistent call"); }, true);
  DelayHandle cancelled = world->Delays().After(0.05, [&] { log.push_back("cancelled"); });
  cancelled.Cancel();
  // 0.1 s is 6 frames at 60 Hz, so 7 take both calls past their due time.
  world.Frames(7);
  EXPECT_EQ(log, (Lines{"scene call", "persistent call"}));
  log.clear();
  world->Delays().After(0.1, [&] { log.push_back("scene call"); });
  world->Delays().After(0.1, [&] { log.push_back("persistent call"); }, true);
  // The change happens in the first of the following frames, long before the calls are due, and
  // drops the one not marked to persist.
  world->Scenes().Load("A");
  world.Frames(7);
  EXPECT_EQ(log, (Lines{"persistent call"}));
}

TEST(DelayedCalls, ACallGuardedByANodeIsSkippedOnceTheNodeIsGone) {
  testing::TestWorld world;
  Node& panel = Node::Create(world->LayerRoot(Layer::GameUi), "panel");
  bool ran = false;
  // The node acts as a guard: hiding it leaves the call alone, as the test above shows, but
  // destroying it cancels the call. Five frames go past the 3 that 0.05 s needs.
  world->Delays().After(0.05, panel, [&] { ran = true; });
  panel.Destroy();
  world.Frames(5);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace baize::engine
