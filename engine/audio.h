// Sound: overlapping one-shots and one music channel. A missing clip or device is silence.
#pragma once

#include <string>

namespace baize::engine {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayOneShot(const std::string& clipPath, float volume) = 0;
  // Seconds, or 0 for a clip that cannot be found.
  virtual float ClipLength(const std::string& clipPath) const = 0;
  virtual void PlayMusic(const std::string& clipPath, float volume, bool loop) = 0;
  // Takes effect mid-clip.
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
};

// Plays nothing; clip lengths are read from the files so that timings stay true.
class SilentAudio final : public Audio {
 public:
  void PlayOneShot(const std::string& clipPath, float volume) override;
  float ClipLength(const std::string& clipPath) const override;
  void PlayMusic(const std::string& clipPath, float volume, bool loop) override;
  void SetMusicVolume(float volume) override { musicVolume_ = volume; }
  void StopMusic() override { music_.clear(); }

  int OneShotsPlayed() const { return oneShots_; }
  const std::string& LastOneShot() const { return lastOneShot_; }
  const std::string& Music() const { return music_; }
  float MusicVolume() const { return musicVolume_; }

 private:
  int oneShots_ = 0;
  std::string lastOneShot_;
  std::string music_;
  float musicVolume_ = 1;
};

}  // namespace baize::engine
