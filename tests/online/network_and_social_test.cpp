// The network check against a loopback server, and the social facade with no back-end set.
#include <gtest/gtest.h>

#include <cmath>

#include "online/network_checker.h"
#include "online/social_controller.h"
#include "tests/online/loopback_http_server.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// Checks that NetworkChecker's connected state follows the answers of a loopback server, and that
// SocialController can be called before a back-end is set. The checker runs as a component under
// the persistent root, while its state is read through a static call. World steps move its routine
// on and Qt's event loop carries the replies, so the tests have to drive both in turn.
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
  // Returns false so that the || in the conditions below goes on to test the connection after each
  // step.
  const auto step = [&] {
    world->Step();
    return false;
  };
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || NetworkChecker::IsConnected(); }));
  world->Scenes().Register("Other", [](engine::Node&) {});
  world->Scenes().Load("Other");
  world.Frames(2);
  EXPECT_TRUE(NetworkChecker::IsConnected()) << "kept across a scene change";
  // From here requests are read but not answered, so only the checker's own time-out can end the
  // connection.
  server.On("/", {200, "", true});
  EXPECT_TRUE(testing::DeliverUntil([&] { return step() || !NetworkChecker::IsConnected(); }, 8000));
  EXPECT_GE(server.Requests("/"), 2);
}

TEST(SocialController, WithNoBackEndSetCallsReachTheBaseOneAndDoNothing) {
  testing::TestWorld world;
  SocialController& social = SocialController::GetInstance();
  int answers = 0;
  social.DoLogin([&](bool) { ++answers; });
  social.ReportScore(42, [&](bool) { ++answers; });
  social.ShowLeaderBoard();
  // Before SetSocial the callbacks are dropped; the service set below does call back, with false.
  EXPECT_EQ(answers, 0);
  social.SetSocial(std::make_unique<SocialPlatformService>());
  bool signedIn = true;
  social.DoLogin([&](bool success) { signedIn = success; });
  EXPECT_FALSE(signedIn) << "no platform here to sign in to";
}

}  // namespace
}  // namespace baize
