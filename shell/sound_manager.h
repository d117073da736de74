// SoundManager: plays every effect by resource name, keeps the background music going and owns
// the three stored sound switches (effects, music, and the overall switch over both).
//
// Effects go to a pool of players, each busy until its last clip has had time to end; a sound
// asked for while all are busy gets a new player, and the pool never shrinks. The overall switch
// wins at every start and alone sets the music volume: 0.4 when on, 0 when off.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace baize {

class SoundManager final : public engine::Component {
 public:
  static constexpr float kMusicVolume = 0.4F;

  // The one manager: made on first use, kept across scenes, set up once.
  static SoundManager& GetInstance();

  // Plays one clip while effects are on; WIN and COIN always at 0.75.
  void PlaySoundEffect(std::string_view audioName, float amplifier = 1);
  void PlaySoundTap();
  void PlayChipMove();
  static void PlayButtonTapSound();
  static void PlayWinSoundEffect();
  static void PlayLostSound();
  static void PlayDrawSound();
  static void PlayStartGameSound();
  static void PlayKachingSound();
  static void PlayMyTurnSound();
  // At most once per 0.02 s of game time, however often the chips ask.
  static void PlayCashSound();
  // Plays the clip count times, interval game seconds apart, beside the pool.
  void PlaySoundEffectLoop(std::string_view audioName, float interval, int count, float amplifier);

  void UpdateAudioSetting();
  // Forces effects and music to the overall switch, and stores all three.
  void UpdateOverallSoundStatus();
  void MuteBackgroundSound();
  void UnMuteBackgroundSound();
  void MuteSound();
  void UnMuteSound();
  void OnToggleAudioOnOff();

  bool IsSoundPlaying() const { return isSoundPlaying_; }
  bool IsBackgroundSoundPlaying() const { return isBackgroundSoundPlaying_; }
  bool IsOverallSoundPlaying() const { return isOverallSoundPlaying_; }
  // What the settings panel flips directly; stored with the next change made through the manager.
  void SetSoundPlaying(bool on) { isSoundPlaying_ = on; }
  void SetBackgroundSoundPlaying(bool on) { isBackgroundSoundPlaying_ = on; }
  void SetOverallSoundPlaying(bool on) { isOverallSoundPlaying_ = on; }

  // One-shots cannot be stopped singly: these only take the free player, as every use does.
  void StopSound();
  void Resume();
  void AdjustVolume(float /*newVolumeLevel*/) {}

  // The music clips, one picked at random after another; a single clip loops.
  void SetBackgroundMusic(std::vector<std::string> clips);
  size_t AudioSourceCount() const { return busyUntil_.size(); }

 protected:
  void Start() override;

 private:
  void Setup();
  size_t GetAvailableAudioSource(std::string_view audioName);
  const std::optional<std::string>& Clip(std::string_view audioName, bool reload);
  engine::Routine MusicLoop();
  engine::Routine EffectLoop(std::string clip, float interval, int count);
  float MusicVolume() const { return isOverallSoundPlaying_ ? kMusicVolume : 0; }

  bool setUp_ = false;
  bool isSoundPlaying_ = true;
  bool isBackgroundSoundPlaying_ = true;
  bool isOverallSoundPlaying_ = true;
  // Resource name to the clip found for it; a name without a clip keeps an empty entry.
  std::unordered_map<std::string, std::optional<std::string>> audioClips_;
  // Real time until which each player is busy.
  std::vector<double> busyUntil_;
  std::vector<std::string> backgroundMusic_;
  engine::RoutineHandle music_;
  double lastTimePlayCash_ = 0;
};

}  // namespace baize
