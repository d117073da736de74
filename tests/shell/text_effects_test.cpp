/*
 * Steps the animated texts and the turn ring through time and reads back what the label, letter or
 * ring shows. A test makes its nodes, adds the component, starts an effect and then runs frames,
 * since the effects advance with the world and not inside the call. One frame is 1/60 s, so each
 * duration becomes a count of frames with a small tolerance. The fixture supplies a fresh world
 * and an audio recorder, which lets the typing sound be counted too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/count_down_timeline.h"
#include "shell/rich_text_label_item.h"
#include "shell/text_jump.h"
#include "shell/trail_count_down.h"
#include "tests/support/recording_audio.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using engine::Node;

class TextEffectsTest : public ::testing::Test {
 protected:
  // The label starts empty. The typing test asks for a rich one so that it can see the typing
  // switch it to plain text.
  Node& Label(const std::string& name, bool rich = false) {
    return Node::Create(world->LayerRoot(engine::Layer::GameUi), name, engine::LabelVisual{.text = "", .rich = rich});
  }
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
  testing::RecordingAudio* audio = &testing::RecordingAudio::InstallIn(*world);
};

// The notice has 20 characters, so at 20 a second it takes one second, about 60 frames. The label
// is hidden first to show that starting a notice also makes it visible.
TEST_F(TextEffectsTest, ANoticeTypesTwentyCharactersASecondWithASparingSound) {
  Node& label = Label("notice", true);
  auto& notice = label.AddComponent<RichTextLabelItem>();
  label.SetActive(false);
  notice.ShowNotQualified(1);
  EXPECT_TRUE(label.ActiveSelf());
  const std::string full = "Dealer not qualified";
  std::vector<std::string> seen;
  int frames = 0;
  // The limit of 200 frames ends the loop if the full text never comes, and the frame count below
  // then fails.
  while (label.Text() != full && frames < 200) {
    world.Frames(1);
    ++frames;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix; the empty text passes as well.
    EXPECT_EQ(full.rfind(label.Text(), 0), 0U) << "always a beginning of the text: " << label.Text();
    seen.push_back(label.Text());
  }
  EXPECT_NEAR(frames, 61, 2) << "about one second";
  EXPECT_FALSE(std::get<engine::LabelVisual>(label.GetVisual()).rich) << "written as plain text";
  ASSERT_GE(audio->plays.size(), 10U);
  EXPECT_LE(audio->plays.size(), 20U) << "at most one click in a twentieth of a second";
  EXPECT_EQ(audio->plays.front().clip, AudioName::KEYBOARD_TYPING);

  world.Frames(1);  // the typing writes its full text once more as it ends

  // A seven-letter text loses a letter at each end every 0.05 s of progress; empty at k = 4.
  label.SetText("ABCDEFG");
  notice.AnimDismiss1(1);
  std::vector<std::string> untyped;
  // Twenty frames are 0.33 s, past the four steps of 0.05 s that empty the text.
  for (int i = 0; i < 20; ++i) {
    world.Frames(1);
    // Only changes are kept, as each stage lasts about three frames; the list is then the exact
    // sequence of stages.
    if (untyped.empty() || untyped.back() != label.Text()) untyped.push_back(label.Text());
  }
  EXPECT_EQ(untyped, (std::vector<std::string>{"ABCDEFG", "BCDEF", "CDE", "D", ""}));
  EXPECT_TRUE(label.ActiveSelf()) << "left shown, with no text";
  // The first untyping left the label shown and empty, so a second one has no letters to remove
  // and hides it instead.
  notice.AnimDismiss1(1);
  world.Frames(2);
  EXPECT_FALSE(label.ActiveSelf()) << "untyping nothing hides it";
}

// Popping in scales the label from 0 past its full size and back to exactly 1. A dismissal halfway
// through typing must also end the routine, which would otherwise go on writing into a hidden
// label.
TEST_F(TextEffectsTest, ANoticePopsInAndDismissEndsItsTyping) {
  Node& label = Label("notice");
  auto& notice = label.AddComponent<RichTextLabelItem>();
  world.Frames(1);
  notice.ShowCustom("Your turn <b>now</b>");
  EXPECT_EQ(label.Text(), "Your turn <b>now</b>");
  EXPECT_EQ(label.LocalScale().x, 0);
  float largest = 0;
  // 45 frames are the whole 0.75 s. The largest scale is tracked on the way because the overshoot
  // is gone by the end.
  for (int i = 0; i < 45; ++i) {
    world.Frames(1);
    largest = std::max(largest, label.LocalScale().x);
  }
  EXPECT_GT(largest, 1.02F);
  EXPECT_EQ(label.LocalScale().x, 1) << "0.75 s";

  notice.ShowCustomTextAnim1("Checking for blackjack", 1);
  // Ten frames are 1/6 s, far too few to type 22 letters, so the typing is still running when it
  // is dismissed.
  world.Frames(10);
  notice.Dismiss();
  EXPECT_FALSE(label.ActiveSelf());
  EXPECT_EQ(world->Routines().Count(), 0U);
}

TEST_F(TextEffectsTest, AJumpingWordLaysItsLettersInARowAndWavesEveryTwoSeconds) {
  Node& holder = Node::Create(world->LayerRoot(engine::Layer::GameUi), "jump");
  Node& sample = Node::Create(holder, "sample", engine::LabelVisual{.text = "x"});
  sample.SetSize({30, 50});
  sample.SetLocalPosition({-100, 20, 0});
  auto& jump = holder.AddComponent<TextJump>(sample.GetRef(), "BAIZÉ");
  world.Frames(2);
  // The last letter takes two bytes in UTF-8, so the word has six bytes but five letters;
  // splitting by bytes would give six and break the accent.
  ASSERT_EQ(jump.Letters().size(), 5U) << "one letter a character";
  EXPECT_FALSE(sample.ActiveSelf());
  EXPECT_EQ(jump.Letters()[4]->Text(), "É");
  for (size_t i = 0; i < 5; ++i) {
    // The letters start where the sample stands and are 32.5 apart, which is 2.5 more than the
    // sample's width of 30.
    EXPECT_EQ(jump.Letters()[i]->LocalPosition().x, -100 + static_cast<float>(i) * 32.5F);
    EXPECT_EQ(jump.Letters()[i]->LocalPosition().y, 20);
  }
  std::vector<double> firstUp;
  std::vector<double> secondUp;
  bool wasUp = false;
  float highest = 0;
  // 300 frames are 5 s, enough for two waves at 2 s each.
  for (int i = 0; i < 300; ++i) {
    world.Frames(1);
    const float y = jump.Letters()[1]->LocalPosition().y;
    highest = std::max(highest, y);
    // Noted only on the frame in which the letter leaves its line at 20, so each hop gives one
    // time.
    if (!wasUp && y > 20) secondUp.push_back(world->GetClock().GameTime());
    wasUp = y > 20;
    // The first letter is noted when it is up and more than a second has passed since its last
    // note, which again gives one time for each wave.
    if (jump.Letters()[0]->LocalPosition().y > 20 &&
        (firstUp.empty() || world->GetClock().GameTime() - firstUp.back() > 1)) {
      firstUp.push_back(world->GetClock().GameTime());
    }
  }
  // The hop down starts 0.1 s into the 0.15 s hop up, and the later tween wins: short of 40.
  EXPECT_GT(highest, 20 + 30);
  EXPECT_LT(highest, 20 + 40);
  ASSERT_GE(secondUp.size(), 2U);
  ASSERT_GE(firstUp.size(), 2U);
  // Both times fall on whole frames, so their difference may be off by a frame; one and a half are
  // allowed.
  EXPECT_NEAR(secondUp[0] - firstUp[0], 0.1, 1.5 / 60) << "the next letter follows 0.1 s later";
  EXPECT_NEAR(secondUp[1] - secondUp[0], 2.0, 1.5 / 60) << "a wave of 0.5 s, a pause of 1.5 s";
}

TEST_F(TextEffectsTest, TheTurnRingRunsOnWhenItsGlareAndTrailAreDestroyedFirst) {
  Node& seat = Node::Create(world->LayerRoot(engine::Layer::GameUi), "seat");
  Node& ring = Node::Create(seat, "ring",
                            engine::SpriteVisual{.path = "misc/timer_ring", .fill = engine::FillMethod::Radial360});
  // The glare and the spark hang on the layer, not on the seat, so they can be destroyed while the
  // timer lives on.
  Node& glare = Node::Create(world->LayerRoot(engine::Layer::GameUi), "glare");
  Node& spark = Node::Create(world->LayerRoot(engine::Layer::GameUi), "spark");
  auto& timer = seat.AddComponent<CountDownTimeline>(
      ring.GetRef(),
      engine::MakeRef(glare.AddComponent<engine::ParticleEmitter>(engine::ParticleSettings{.sprite = "misc/spark"})),
      engine::MakeRef(spark.AddComponent<TrailCountDown>()));
  timer.StartCountDown(std::make_shared<RingTurnClock>(RingTurnClock{2, 2}), 0);
  world->StepSeconds(0.5);
  // Destroyed a quarter of the way through a 2 s turn. The timer must finish its steps without
  // them and then take a new turn with both references already dead.
  spark.Destroy();
  glare.Destroy();
  world->StepSeconds(0.5);
  timer.StartCountDown(std::make_shared<RingTurnClock>(RingTurnClock{1, 1}), 0);
  // Longer than the new turn of 1 s, so the ring has to be full.
  world->StepSeconds(1.5);
  EXPECT_EQ(std::get<engine::SpriteVisual>(ring.GetVisual()).fillAmount, 1);
  EXPECT_EQ(world->GetLog().WarningCount(), 0U) << world->GetLog().LastWarning();
}

TEST_F(TextEffectsTest, TheTurnRingFillsFromGreenToFullRedAndTakesTheTimeOffTheTurn) {
  Node& seat = Node::Create(world->LayerRoot(engine::Layer::GameUi), "seat");
  Node& ring = Node::Create(seat, "ring",
                            engine::SpriteVisual{.path = "misc/timer_ring", .fill = engine::FillMethod::Radial360});
  Node& spark = Node::Create(seat, "spark");
  auto& trail = spark.AddComponent<TrailCountDown>();
  trail.radius = 60;
  // The glare reference is empty from the start: the ring has to run without one.
  auto& timer = seat.AddComponent<CountDownTimeline>(ring.GetRef(), engine::Ref<engine::ParticleEmitter>{},
                                                     engine::MakeRef(trail));
  // Reads the ring's visual afresh on each call, so it always gives the present fill.
  auto fill = [&] { return std::get<engine::SpriteVisual>(ring.GetVisual()).fillAmount; };

  auto turn = std::make_shared<RingTurnClock>(RingTurnClock{2, 2});
  timer.StartCountDown(turn, 3);
  EXPECT_EQ(timer.Seat(), 3);
  EXPECT_EQ(fill(), 0);
  // Adds up the differences in red, green and blue and leaves alpha out. The allowance covers the
  // few frames by which the samples miss the exact moment.
  auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.06F;
  };
  // Three frames are 0.05 s of a 2 s turn, so the colour has hardly left its start.
  world.Frames(3);
  EXPECT_TRUE(near(ring.Tint(), CountDownTimeline::kStartColor)) << "green at the start";
  // Now about 1.05 s of 2 s have gone: a fill near 0.525, inside the tolerance around one half.
  world->StepSeconds(1);
  EXPECT_NEAR(fill(), 0.5F, 0.03F);
  EXPECT_TRUE(near(ring.Tint(), CountDownTimeline::kHalfColor)) << "gold at half time";
  // 2.55 s in all, past the end of the turn, so fill, colour and trail must rest at their final
  // values.
  world->StepSeconds(1.5);
  EXPECT_EQ(fill(), 1);
  EXPECT_TRUE(ring.ActiveSelf()) << "it stays, full";
  EXPECT_TRUE(near(ring.Tint(), CountDownTimeline::kEndColor)) << "and red";
  EXPECT_NEAR(turn->timeLeft, 0, 0.05F);
  EXPECT_NEAR(spark.LocalPosition().x, -60, 1e-3) << "the trail ends where progress 1 puts it";

  // A turn half gone starts half full, and a stop hides the ring and ends the run.
  auto late = std::make_shared<RingTurnClock>(RingTurnClock{1, 2});
  // The clock holds the time left and then the total: 1 of 2 s left is a fill of (2 - 1) / 2 =
  // 0.5. Starting also takes the first step at once, which is why one frame is missing from the
  // time left below although the stop follows immediately.
  timer.StartCountDown(late, 1);
  EXPECT_EQ(fill(), 0.5F);
  timer.StopCountDown();
  EXPECT_FALSE(ring.ActiveSelf());
  world.Frames(10);
  EXPECT_EQ(late->timeLeft, 1 - 1.0F / 60) << "only the first step ran";
}

}  // namespace
}  // namespace baize
