/*
 * Follows a money label frame by frame while it counts from one amount to another. A new value
 * starts a routine that sets the first step at once and another every 0.05 s, and the end is
 * written in the normal money text. The tests record the label's texts, the routines still running
 * and the sounds played. They also cover a count that is cut short, a value that doesn't change,
 * an inactive label and a table that slows the count.
 */
#include "shell/money_run_animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/ui_hooks.h"
#include "tests/support/recording_audio.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

class MoneyCounterTest : public ::testing::Test {
 protected:
  MoneyCounterTest() {
    label = &engine::Node::Create(world->LayerRoot(engine::Layer::GameUi), "win", engine::LabelVisual{});
    counter = &label->AddComponent<MoneyRunAnimation>();
  }
  // Every text the label shows from now until `seconds` have passed, with the time it appeared.
  std::vector<std::pair<std::string, double>> Watch(double seconds) {
    // Only changes are kept. The first entry is the text already there when watching starts, which
    // is how the step made inside UpdateMoneyValue gets in.
    std::vector<std::pair<std::string, double>> shown;
    const double t0 = world->GetClock().GameTime();
    auto note = [&] {
      if (shown.empty() || shown.back().first != label->Text()) {
        shown.emplace_back(label->Text(), world->GetClock().GameTime() - t0);
      }
    };
    note();
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      world.Frames(1);
      note();
    }
    return shown;
  }
  static std::vector<std::string> Texts(const std::vector<std::pair<std::string, double>>& shown) {
    std::vector<std::string> texts;
    texts.reserve(shown.size());
    for (const auto& s : shown) texts.push_back(s.first);
    return texts;
  }

  // Must stay above the audio member, whose initialiser installs a recorder in this world.
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
  testing::RecordingAudio* audio = &testing::RecordingAudio::InstallIn(*world);
  engine::Node* label;
  MoneyRunAnimation* counter;
};

TEST_F(MoneyCounterTest, CountsInFourteenStepsOfAFiftiethAndEndsOnTheMoneyText) {
  counter->UpdateMoneyValue(1000);
  auto shown = Watch(1);
  // 0.7 s at 0.05 s a step gives 14 steps. 1000 / 14 is cut to 71.4, so the values run 71.4, 142.8
  // and on to 999.6, which already reads 1000.
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"71", "143", "214", "286", "357", "428", "500", "571", "643", "714",
                                                    "785", "857", "928", "1000"}));
  EXPECT_NEAR(shown[1].second - shown[0].second, 0.05, 1e-9);
  EXPECT_EQ(counter->GetCurrentMoneyValue(), 1000);
  EXPECT_EQ(world->Routines().Count(), 0U) << "ended after 0.7 s";

  counter->UpdateMoneyValue(0);
  shown = Watch(1);
  // Fourteen steps of 71.4 down from 1000 leave 0.4, shown as 0, so the true end adds no fifteenth
  // text.
  EXPECT_EQ(shown.size(), 14U) << "the last step shows 0 already";
  EXPECT_EQ(shown.back().first, "0");

  counter->UpdateMoneyValue(123'456);
  // 123,456 / 14 is cut to 8818.2.
  EXPECT_EQ(label->Text(), "8818") << "steps in plain whole chips";
  Watch(1);
  EXPECT_EQ(label->Text(), "123.5K") << "the end in the normal money text";
}

TEST_F(MoneyCounterTest, SmallAmountsStepByATenthAndStopWhenTheyPassTheTarget) {
  // A fourteenth of 1 would be less than 0.1, the smallest step, so the count moves by 0.1.
  counter->UpdateMoneyValue(1);
  const auto shown = Watch(1);
  ASSERT_EQ(Texts(shown), (std::vector<std::string>{"0", "1"}));
  // 0.1 .. 0.5 show 0 (a half goes to the even 0), 0.6 .. 1.0 show 1, the eleventh passes 1.
  EXPECT_NEAR(shown[1].second, 5 * 0.05, 1e-9);
  EXPECT_EQ(world->Routines().Count(), 0U);
  EXPECT_EQ(counter->GetCurrentMoneyValue(), 1);
}

TEST_F(MoneyCounterTest, ACutShortCountGoesOnFromItsOldTargetAndTheSameValueShowsAtOnce) {
  counter->UpdateMoneyValue(100);
  world.Frames(18);  // half way
  const Money halfway = counter->GetCurrentMoneyValue();
  EXPECT_GT(halfway, 30);
  EXPECT_LT(halfway, 70);
  counter->UpdateMoneyValue(200);
  world.Frames(1);
  // The new count sets out from 100, the target it was cut off from. From the halfway value its
  // first step would still be well below 100.
  EXPECT_GT(counter->GetCurrentMoneyValue(), 100) << "from 100, not from " << halfway.ToString();

  world->StepSeconds(1);
  const size_t routines = world->Routines().Count();
  // The flag asks for sound, but with nothing to count there is neither a routine nor a coin.
  counter->UpdateMoneyValue(200, true);
  EXPECT_EQ(world->Routines().Count(), routines) << "no run";
  EXPECT_EQ(label->Text(), "200");
  EXPECT_TRUE(audio->plays.empty()) << "and no sound";

  // With negative amounts off, -50 is held at 0.
  counter->SetAllowNegative(false);
  counter->UpdateMoneyValue(-50);
  Watch(1);
  EXPECT_EQ(label->Text(), "0");

  label->SetActive(false);
  counter->UpdateMoneyValue(123'450);
  // 123.45 lies exactly half way and goes to the even digit, hence 123.4.
  EXPECT_EQ(label->Text(), "123.4K") << "an inactive counter shows the end at once";
}

TEST_F(MoneyCounterTest, TheCoinSoundNeverPlaysAtTheFirstStepNorTwiceInAFiftieth) {
  counter->UpdateMoneyValue(5000, true);
  // The first step has been shown inside the call, yet silently.
  EXPECT_TRUE(audio->plays.empty());
  std::vector<double> at;
  for (int i = 0; i < 60; ++i) {
    world.Frames(1);
    while (at.size() < audio->plays.size()) at.push_back(world->GetClock().GameTime());
  }
  ASSERT_GE(at.size(), 5U);
  for (const auto& play : audio->plays) {
    EXPECT_EQ(play.clip, AudioName::COIN);
    EXPECT_EQ(play.volume, 0.75F);
  }
  // Two plays in the same frame would be noted with the same time and fail here; the tiny
  // allowance is for rounding in the clock's sums.
  for (size_t i = 1; i < at.size(); ++i) EXPECT_GT(at[i] - at[i - 1], 0.05 - 1e-9);
}

// A table's speed stretches its counters; one outside the table's pace keeps its 0.7 s.
TEST_F(MoneyCounterTest, OnlyACounterThatFollowsTheTableTakesItsSpeed) {
  struct SlowTable : GameSpeedSource {
    // Twice the normal length: 0.7 s becomes 1.4 s, still running after one second and over after
    // two.
    float GetGameSpeed() const override { return 2.0F; }
  } table;
  UiHooks::Get().table = &table;
  struct Case {
    bool follows;
    bool endedByOneSecond;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.follows);
    counter->SetFollowsTableSpeed(c.follows);
    // Puts the counter back to 0 without a run. Otherwise the second case would ask for the 1000
    // already shown and nothing would count.
    counter->UpdateMoneyNoAnim(0);
    counter->UpdateMoneyValue(1000);
    Watch(1);
    EXPECT_EQ(world->Routines().Count() == 0U, c.endedByOneSecond);
    Watch(1);
    EXPECT_EQ(label->Text(), "1000");
  }
  // The table is a local of this test, so the hook must let go of it before it is destroyed.
  UiHooks::Get().table = nullptr;
}

}  // namespace
}  // namespace baize
