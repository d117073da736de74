/*
 * Runs the money count on its own, once with callbacks that note each value and its time, once
 * writing to a label. Steps are at least 0.05 s apart and at least 0.1 in size, and there are at
 * most twenty of them. The last step may fall short of the end, which is then reported separately.
 */
#include "shell/money_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "tests/support/test_world.h"

namespace baize::Utility {
namespace {

// An empty component, there only because a routine needs one to run on.
struct Host : engine::Component {};

struct Step {
  std::string value;
  double at;
};

TEST(MoneyRun, StepsAtMostTwentyTimesAndNeverShowsAValuePastTheEnd) {
  struct Case {
    const char* start;
    const char* end;
    float duration;
    std::vector<std::string> firstSteps;
    const char* lastStep;
    size_t steps;
    double endsAt;  // seconds after the start
  };
  const Case cases[] = {
      {"0", "1000", 0.7F, {"71.4", "142.8", "214.2"}, "999.6", 14, 0.7},
      {"1000", "0", 0.7F, {"928.6", "857.2"}, "0.4", 14, 0.7},
      {"0", "1000", 2.0F, {"50.0", "100.0"}, "1000.0", 20, 2.0},  // at most twenty steps
      {"0", "0.5", 1.0F, {"0.1", "0.2"}, "0.5", 5, 0.25},         // the smallest step; the sixth passes
      {"100", "100", 0.2F, {"100.0", "100.0"}, "100.0", 4, 0.2},  // nothing to run: steps until the time is spent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " -> " + c.end);
    testing::TestWorld world;
    Host& host = engine::Node::Create(world->LayerRoot(engine::Layer::Table), "host").AddComponent<Host>();
    const double t0 = world->GetClock().GameTime();
    std::vector<Step> steps;
    double endedAt = -1;
    host.StartRoutine(RunAnimMoney(
        *Money::Parse(c.start), *Money::Parse(c.end), c.duration,
        [&](const Money& m) { steps.push_back({m.ToString(), world->GetClock().GameTime() - t0}); },
        [&] { endedAt = world->GetClock().GameTime() - t0; }));
    // The extra 0.2 s leaves room for the end callback, so a late one is still recorded and fails
    // on its time.
    world->StepSeconds(c.duration + 0.2);
    ASSERT_EQ(steps.size(), c.steps);
    for (size_t i = 0; i < c.firstSteps.size(); ++i) EXPECT_EQ(steps[i].value, c.firstSteps[i]);
    EXPECT_EQ(steps.back().value, c.lastStep);
    // For 0.7 s a twentieth would be 0.035 s, so 0.05 s applies and 14 steps fit; for 2 s it is
    // 0.1 s and all twenty are used.
    EXPECT_NEAR(steps[1].at - steps[0].at, std::max(c.duration / 20, 0.05F), 1e-6);
    // From 0 to 0.5 the fifth step reaches the end at 0.2 s. The sixth would be 0.6, so the run
    // ends at its turn, at 0.25 s, long before the full second.
    EXPECT_NEAR(endedAt, c.endsAt, 1e-6);
  }
}

TEST(MoneyRun, ALabelShowsEachStepInMoneyTextThenTheEndInWholeChips) {
  testing::TestWorld world;
  engine::Node& label = engine::Node::Create(world->LayerRoot(engine::Layer::Table), "win", engine::LabelVisual{});
  Host& host = label.AddComponent<Host>();
  host.StartRoutine(RunAnimMoney(label.GetRef(), 0, 1000, "Win ", "!", 0.7F));
  // The label already holds the first step when StartRoutine returns, so the list begins with it
  // and not with an empty text.
  std::vector<std::string> shown = {label.Text()};
  for (int frame = 0; frame < 60; ++frame) {
    world.Frames(1);
    if (label.Text() != shown.back()) shown.push_back(label.Text());
  }
  const std::vector<std::string> expected = {"Win 71!",  "Win 143!", "Win 214!", "Win 286!", "Win 357!",
                                             "Win 428!", "Win 500!", "Win 571!", "Win 643!", "Win 714!",
                                             "Win 785!", "Win 857!", "Win 928!", "Win 1000!"};
  // Fourteen texts for fourteen steps: the last step, 999.6, already reads 1000, and the end
  // writes the same text again.
  EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace baize::Utility
