/*
 * Drives SoundManager through its public calls and reads what reached the audio layer from a
 * recorder put in its place. The fixture installs the recorder before a test first asks for the
 * manager, because that first call reads the stored switches and starts the music. Stored switches
 * must therefore be written before GetInstance, and later changes go through the manager's own
 * setters. Time moves only when a test steps the world, one frame being 1/60 s, so spacing and
 * clip endings can be checked exactly.
 */
#include "shell/sound_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/world.h"
#include "shell/audio_name.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/support/recording_audio.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

// The order of the members matters: the recorder is installed into the world, so the world has to
// be built first. The test framework makes a new fixture for each test, so recorded plays do not
// carry over.
class SoundManagerTest : public ::testing::Test {
 protected:
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
  testing::RecordingAudio* audio = &testing::RecordingAudio::InstallIn(*world);
};

// Existence alone is not enough: a player counts as busy until its clip has ended, so the clip
// must also have a length.
TEST_F(SoundManagerTest, EveryNamedSoundHasItsClip) {
  for (std::string_view name : AudioName::kAll) {
    EXPECT_TRUE(world->GetResources().Exists(name)) << name;
    EXPECT_GT(world->GetAudio().ClipLength(std::string(name)), 0) << name;
  }
}

// The coin is asked for at 0.2 and still plays at 0.75, while the card flip keeps the 0.6 it was
// given. Six calls leave five plays, since the unknown name records nothing.
TEST_F(SoundManagerTest, EffectsPlayAtTheirVolumesAndWinAndCoinAlwaysAtThreeQuarters) {
  SoundManager& sound = SoundManager::GetInstance();
  SoundManager::PlayWinSoundEffect();
  sound.PlaySoundEffect(AudioName::COIN, 0.2F);
  SoundManager::PlayButtonTapSound();
  SoundManager::PlayStartGameSound();
  sound.PlaySoundEffect(AudioName::CARD_FLIP, 0.6F);
  sound.PlaySoundEffect("Sounds\\nothing_here", 1);  // no clip: nothing to play, nothing disturbed
  ASSERT_EQ(audio->plays.size(), 5U);
  const std::vector<std::pair<std::string_view, float>> expected = {{AudioName::WIN, 0.75F},
                                                                    {AudioName::COIN, 0.75F},
                                                                    {AudioName::BUTTON_TAP, 0.35F},
                                                                    {AudioName::START_GAME, 0.25F},
                                                                    {AudioName::CARD_FLIP, 0.6F}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(audio->plays[i].clip, expected[i].first);
    // Exact comparison works because the volumes are the same float constants handed on without
    // arithmetic.
    EXPECT_EQ(audio->plays[i].volume, expected[i].second) << expected[i].first;
  }
}

TEST_F(SoundManagerTest, BusyPlayersAreNotInterruptedAndThePoolOnlyGrows) {
  SoundManager& sound = SoundManager::GetInstance();
  // The pool starts with one player, so the three sounds below have to add two.
  ASSERT_EQ(sound.AudioSourceCount(), 1U);
  world.Frames(1);
  // No frame passes between these calls, so no clip can have ended and no player can be reused.
  for (int i = 0; i < 3; ++i) sound.PlaySoundEffect(AudioName::WIN, 1);
  EXPECT_EQ(sound.AudioSourceCount(), 3U) << "three at one instant need three players";
  world->StepSeconds(3);
  SoundManager::PlayLostSound();
  EXPECT_EQ(sound.AudioSourceCount(), 3U) << "a player is free again once its clip has ended";

  // Muted effects are dropped before a player is chosen: neither the list of plays nor the pool
  // grows.
  sound.MuteSound();
  const size_t played = audio->plays.size();
  sound.PlaySoundEffect(AudioName::WIN, 1);
  EXPECT_EQ(audio->plays.size(), played);
  EXPECT_EQ(sound.AudioSourceCount(), 3U);
}

// The gap is 0.02 s. Of the calls at 0, 0, 1/60 and 2/60 s the first and the last play. The last
// one also shows that a refused call does not restart the gap, as it comes only 1/60 s after the
// third.
TEST_F(SoundManagerTest, TheCashSoundPlaysAtMostOnceInAFiftiethOfASecond) {
  world.Frames(3);
  SoundManager::PlayCashSound();
  SoundManager::PlayCashSound();
  world.Frames(1);  // 1/60 s later
  SoundManager::PlayCashSound();
  world.Frames(1);  // 1/30 s after the first: plays
  SoundManager::PlayCashSound();
  EXPECT_EQ(audio->plays.size(), 2U);

  SoundManager::GetInstance().MuteSound();
  // 1/30 s after the last play, so the muted call below is past the gap and is accepted, though
  // unheard. The next call follows it by only 1/60 s and is refused, even with the sound back on.
  world.Frames(2);
  SoundManager::PlayCashSound();  // silent, but the spacing starts again from here
  SoundManager::GetInstance().UnMuteSound();
  world.Frames(1);
  SoundManager::PlayCashSound();
  EXPECT_EQ(audio->plays.size(), 2U);
}

TEST_F(SoundManagerTest, TheOverallSwitchWinsAtStartAndAloneSetsTheMusicVolume) {
  // Written before the first GetInstance, since the manager reads them as it is set up. The two
  // single switches say on, and the overall one overrules them.
  MyPlayerDataSaver::SetInt(PlayerPrefKey::IsOverallSoundPlaying, 0);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::IsSoundPlaying, 1);
  MyPlayerDataSaver::SetInt(PlayerPrefKey::IsBackgroundSoundPlaying, 1);
  SoundManager& sound = SoundManager::GetInstance();
  EXPECT_FALSE(sound.IsSoundPlaying());
  EXPECT_FALSE(sound.IsBackgroundSoundPlaying());
  EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::IsSoundPlaying, -1), 0) << "stored as applied";
  ASSERT_EQ(audio->music.size(), 1U) << "the music runs, silent";
  EXPECT_EQ(audio->music[0].volume, 0);
  EXPECT_TRUE(audio->musicLoops) << "one clip loops by itself";
  EXPECT_EQ(world->Routines().Count(), 0U) << "and nothing wakes the world for it";

  // Two clips: each starts at the volume of the overall switch at that moment.
  sound.SetBackgroundMusic({std::string(AudioName::WIN), std::string(AudioName::LOSE)});
  sound.SetOverallSoundPlaying(true);
  sound.UpdateOverallSoundStatus();
  EXPECT_EQ(audio->musicVolume, SoundManager::kMusicVolume) << "at once";
  EXPECT_TRUE(sound.IsSoundPlaying());
  // Long enough for the music to move on while the switch is on, so the list holds starts at an
  // audible volume.
  world->StepSeconds(3);
  sound.SetOverallSoundPlaying(false);
  sound.UpdateOverallSoundStatus();
  EXPECT_EQ(audio->musicVolume, 0);
  // Marks the entries recorded so far. Each keeps the volume its clip started with, so the last
  // one before the mark stays above 0 although the music is now silent, and those after it must
  // start at 0.
  const size_t before = audio->music.size();
  world->StepSeconds(3);
  // Without a new start the loop below would check nothing and pass.
  ASSERT_GT(audio->music.size(), before);
  for (size_t i = before; i < audio->music.size(); ++i) EXPECT_EQ(audio->music[i].volume, 0);
  EXPECT_GT(audio->music[before - 1].volume, 0);
}

TEST_F(SoundManagerTest, SetUpRunsOnceHoweverOftenTheManagerIsAskedFor) {
  SoundManager& first = SoundManager::GetInstance();
  world.Frames(2);  // its start comes and goes
  first.MuteSound();
  EXPECT_EQ(&SoundManager::GetInstance(), &first);
  world.Frames(2);
  EXPECT_FALSE(first.IsSoundPlaying()) << "the stored switches are not read again";
  // A second set-up would have started the music again and left two entries.
  EXPECT_EQ(audio->music.size(), 1U);
  world->Scenes().Register("Table", [](engine::Node&) {});
  world->Scenes().Load("Table");
  world.Frames(2);
  EXPECT_EQ(&SoundManager::GetInstance(), &first) << "it outlives the scene";
}

// The first play is immediate, the second comes within 0.2 s, and a further second brings the
// third and no fourth. The loop's player is not counted in the pool, which stays at one.
TEST_F(SoundManagerTest, AnEffectLoopPlaysItsCountBesideThePool) {
  SoundManager& sound = SoundManager::GetInstance();
  sound.PlaySoundEffectLoop(AudioName::SICBO_SHAKE, 0.2F, 3, 0.1F);
  EXPECT_EQ(audio->plays.size(), 1U);
  world->StepSeconds(0.2);
  EXPECT_EQ(audio->plays.size(), 2U);
  world->StepSeconds(1);
  EXPECT_EQ(audio->plays.size(), 3U);
  EXPECT_EQ(sound.AudioSourceCount(), 1U);
}

}  // namespace
}  // namespace baize
