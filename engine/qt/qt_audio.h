// Sound through Qt Multimedia: a small pool of effects per clip so that one-shots overlap, and
// one player for music. A missing clip or a missing device is silence.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace baize::engine {

class Resources;

class QtAudio final : public Audio {
 public:
  explicit QtAudio(const Resources& resources);
  ~QtAudio() override;
  QtAudio(const QtAudio&) = delete;
  QtAudio& operator=(const QtAudio&) = delete;

  void PlayOneShot(const std::string& clipPath, float volume) override;
  float ClipLength(const std::string& clipPath) const override { return lengths_.ClipLength(clipPath); }
  void PlayMusic(const std::string& clipPath, float volume, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;

 private:
  QSoundEffect* Voice(const std::string& clipPath);

  const Resources& resources_;
  SilentAudio lengths_;  // reads clip lengths from the files, device or not
  bool hasDevice_ = false;
  std::unordered_map<std::string, std::vector<std::unique_ptr<QSoundEffect>>> voices_;
  std::unique_ptr<QAudioOutput> musicOutput_;
  std::unique_ptr<QMediaPlayer> music_;
};

}  // namespace baize::engine
