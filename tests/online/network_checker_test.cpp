// The network check against a loopback server.
#include "online/network_checker.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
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
  // The probe's waits are counted in steps, its answers come in real time: a step no sooner than
  // the clock's, or a loaded machine spins through the time-out before loopback can answer.
  QElapsedTimer real;
  real.start();
  const double start = world->GetClock().RealTime();
  const auto step = [&] {
    if ((world->GetClock().RealTime() - start) * 1000 <= static_cast<double>(real.elapsed())) world->Step();
    return false;
  };
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || NetworkChecker::IsConnected(); }, 10000));
  world->Scenes().Register("Other", [](engine::Node&) {});
  world->Scenes().Load("Other");
  world.Frames(2);
  EXPECT_TRUE(NetworkChecker::IsConnected()) << "kept across a scene change";
  server.On("/", {200, "", true});
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || !NetworkChecker::IsConnected(); }, 10000));
  EXPECT_GE(server.Requests("/"), 2);
}

}  // namespace
}  // namespace baize
