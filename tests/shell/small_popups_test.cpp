// The loading sign and the amount picker on the real renderer and their real templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/custom_slider.h"
#include "shell/loading_spinner.h"
#include "shell/resource_define.h"
#include "tests/support/qt_stage.h"
#include "tests/support/recording_audio.h"

namespace baize {
namespace {

using engine::Node;

// The angle belongs to the class, not to one showing, so hiding only freezes it. The long run
// lasts 34 s, which at 296 degrees a second is 10064 degrees: enough to pass -9999 wherever the
// run began.
TEST(SmallPopups, TheLoadingSignTurnsClockwiseOnOneSharedAngleThatWraps) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  LoadingSpinner& spinner = LoadingSpinner::GetInstance();
  spinner.Show();
  stage.Frames(60);
  EXPECT_NEAR(LoadingSpinner::SpinnerZ(), -296, 0.05F) << "degrees a second";
  // The node reports its angle within 0 to 360, so the shared -296 reads back as 64.
  EXPECT_NEAR(spinner.GetNode().Require("spinner").LocalEulerAngles().z, 360 - 296, 0.05F) << "within one turn";
  spinner.Hide();
  stage.Frames(30);
  EXPECT_NEAR(LoadingSpinner::SpinnerZ(), -296, 0.05F) << "still while hidden";
  spinner.Show();
  float lowest = 0;
  for (int i = 0; i < 34 * 60; ++i) {
    // One step at a time, so that the lowest angle is sampled after each step and a dip below
    // -9999 just before the wrap would be caught.
    stage.World().Step();
    lowest = std::min(lowest, LoadingSpinner::SpinnerZ());
  }
  EXPECT_GE(lowest, -9999);
  // Without the wrap the angle would end near -296 - 10064 = -10360; anything above -9703 means it
  // started over.
  EXPECT_GT(LoadingSpinner::SpinnerZ(), -9999 + 296) << "it went back to 0 on the way";
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

// A start of 0 asks for the middle of the range: (100 + 2000) / 2 = 1050. The step comes from the
// maximum alone, 2000 / 20 = 100, not from the width of the range, which would give 95.
TEST(SmallPopups, TheAmountPickerStartsHalfwayAndStepsByATwentiethOfItsMaximum) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  auto recording = std::make_unique<testing::RecordingAudio>();
  // Taken before the move: afterwards the world owns the recorder and the unique_ptr here is
  // empty.
  testing::RecordingAudio& audio = *recording;
  stage.World().SetAudio(std::move(recording));
  Node& node = Node::Instantiate(stage.Layer(engine::Layer::GameUi), std::string(ResourceDefine::CUSTOM_SLIDER_PATH));
  auto& picker = node.AddComponent<CustomSlider>();
  stage.Frames(1);
  picker.InitThenShow(100, 2000, 0);
  EXPECT_EQ(picker.GetCurrentValue(), 1050);
  EXPECT_EQ(node.Require("amount").Text(), "1050");
  picker.OnClickPlus();
  EXPECT_EQ(picker.GetCurrentValue(), 1150);
  // Ten more steps would reach 2150; the picker stops at its maximum instead.
  for (int i = 0; i < 10; ++i) picker.OnClickPlus();
  EXPECT_EQ(picker.GetCurrentValue(), 2000) << "held in its range";
  // Tapped through the button, so the template's wiring is covered as well as the handler. From
  // the held 2000 one step down is 1900, with nothing left over from the steps that were cut off.
  node.Require("minus").GetComponent<engine::Button>()->Tap();
  EXPECT_EQ(picker.GetCurrentValue(), 1900);
  ASSERT_FALSE(audio.plays.empty());
  EXPECT_EQ(audio.plays.back().clip, AudioName::KEYBOARD_TYPING2);

  // A start other than 0 is taken as given.
  picker.InitThenShow(0, 500'000, 20'000);
  EXPECT_EQ(node.Require("amount").Text(), "20K") << "abbreviated";
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

// A picker with a sound gap clicks at most once in that many unscaled seconds, however fast it moves.
TEST(SmallPopups, TheAmountPickersSoundKeepsItsGap) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  auto recording = std::make_unique<testing::RecordingAudio>();
  testing::RecordingAudio& audio = *recording;
  stage.World().SetAudio(std::move(recording));
  Node& node = Node::Instantiate(stage.Layer(engine::Layer::GameUi), std::string(ResourceDefine::CUSTOM_SLIDER_PATH));
  auto& picker = node.AddComponent<CustomSlider>();
  picker.SetSoundGap(0.1);
  stage.Frames(1);
  picker.InitThenShow(0, 2000, 0);
  // Counts the picker's own clip alone, so other recorded sounds cannot upset the differences
  // below.
  const auto clicks = [&audio] {
    return std::count_if(audio.plays.begin(), audio.plays.end(),
                         [](const auto& play) { return play.clip == AudioName::KEYBOARD_TYPING2; });
  };
  // Ten frames are 1/6 s, longer than the 0.1 s gap, so a click made while the picker was being
  // shown cannot silence the first one counted here.
  stage.Frames(10);
  const auto before = clicks();
  // From 1000 in steps of 100 these five reach 1500, well inside the range: each one changes the
  // value, and it is the gap that leaves a single click.
  for (int i = 0; i < 5; ++i) picker.OnClickPlus();
  stage.Frames(1);
  EXPECT_EQ(clicks() - before, 1) << "five steps in one frame";
  stage.Frames(9);  // 0.15 s
  picker.OnClickMinus();
  stage.Frames(1);
  EXPECT_EQ(clicks() - before, 2) << "past the gap it clicks again";
}

// Money from end to end: a bankroll past a float's whole numbers, or past a 64-bit count, is picked
// to its last chip by a drag to the end, and a step is cut to whole chips.
TEST(SmallPopups, TheAmountPickerReachesItsTopExactlyAndCutsItsStepsToWholeChips) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  Node& node = Node::Instantiate(stage.Layer(engine::Layer::GameUi), std::string(ResourceDefine::CUSTOM_SLIDER_PATH));
  auto& picker = node.AddComponent<CustomSlider>();
  picker.SetStepsOfMaximum(39);
  stage.Frames(1);
  // Starts as true, and each drag below leaves it true again, so a false after InitThenShow can
  // only come from a report made by that call.
  bool byPlayer = true;
  picker.onChanged = [&byPlayer](const Money&, bool player) { byPlayer = player; };
  engine::Slider& bar = *node.Require("slider").GetComponent<engine::Slider>();

  struct Case {
    const char* what;
    Money top;
  };
  // A float holds whole numbers without gaps only up to 16,777,216: 123,456,789 would come back as
  // 123,456,792. The second amount is above 2^64 and so has to be parsed from text.
  const Case cases[] = {{"past a float's whole numbers", 123'456'789},
                        {"past a 64-bit count", *Money::Parse("20000000000000000000")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picker.InitThenShow(1, c.top, c.top / 2);
    EXPECT_FALSE(byPlayer) << "the code set it";
    // Moving the bar itself counts as the player's doing, unlike InitThenShow. The end of the bar
    // must give the stored maximum, not a product of the bar's float position.
    bar.SetValue(bar.Max());  // the knob dragged to the end
    EXPECT_EQ(picker.GetCurrentValue(), c.top);
    EXPECT_TRUE(byPlayer);
    bar.SetValue(bar.Min());
    EXPECT_EQ(picker.GetCurrentValue(), 1);
  }
  EXPECT_EQ(node.Require("amount").Text(), "1");

  picker.InitThenShow(1, 1000, 500);
  picker.OnClickPlus();
  EXPECT_EQ(picker.GetCurrentValue(), 525) << "500 + 1000 / 39, cut";
  // The result is cut, not the step: 1000 / 39 is 25.64, so 500 goes to 525.64 and is held as 525,
  // then 525 - 25.64 = 499.36 gives 499. Plus and then minus therefore need not return to the
  // start.
  picker.OnClickMinus();
  EXPECT_EQ(picker.GetCurrentValue(), 499);
  // The bar counts from the minimum, so position 250 over a minimum of 1 is 251.
  bar.SetValue(250);  // a short range: each stop of the knob is a chip
  EXPECT_EQ(picker.GetCurrentValue(), 251);
  // The same 20,000 would otherwise be written as 20K.
  picker.SetPlainAmount(true);
  picker.InitThenShow(0, 50'000, 20'000);
  EXPECT_EQ(node.Require("amount").Text(), "20000");
}

}  // namespace
}  // namespace baize
