// The network check against a loopback server.
#include "online/network_checker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/online/loopback_http_server.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

TEST(NetworkChecker, WithoutAnAddressItProbesNothingAndLeavesTheWorldAsleep) {
  testing::TestWorld world;
  engine::Node::Create(world->PersistentRoot(), "checker").AddComponent<NetworkChecker>("", 1, 1);
  world.Frames(120);
  EXPECT_FALSE(NetworkChecker::IsConnected());
  EXPECT_TRUE(std::isinf(world->SecondsUntilDue())) << "no routine ticks";
}

TEST(NetworkChecker, AnAnsweredProbeConnectsAndASilentHostDisconnects) {
  testing::TestWorld world;
  testing::LoopbackHttpServer server;
  server.On("/", {204, ""});
  engine::Node::Create(world->PersistentRoot(), "checker").AddComponent<NetworkChecker>(server.Url("/"), 1, 1);
  const auto step = [&] {
    world->Step();
    return false;
  };
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || NetworkChecker::IsConnected(); }));
  world->Scenes().Register("Other", [](engine::Node&) {});
  world->Scenes().Load("Other");
  world.Frames(2);
  EXPECT_TRUE(NetworkChecker::IsConnected()) << "kept across a scene change";
  server.On("/", {200, "", true});
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || !NetworkChecker::IsConnected(); }, 8000));
  EXPECT_GE(server.Requests("/"), 2);
}

}  // namespace
}  // namespace baize
