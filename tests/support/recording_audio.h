// An audio device for tests that keeps every one-shot with its volume and every music change;
// clip lengths come from the files, as SilentAudio reads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/world.h"

namespace baize::testing {

class RecordingAudio final : public engine::Audio {
 public:
  struct Play {
    std::string clip;
    float volume;
  };

  // Puts a new one in the world in place of its audio, and returns it.
  static RecordingAudio& InstallIn(engine::World& world) {
    auto audio = std::make_unique<RecordingAudio>();
    RecordingAudio& installed = *audio;
    world.SetAudio(std::move(audio));
    return installed;
  }

  void PlayOneShot(const std::string& clipPath, float volume) override { plays.push_back({clipPath, volume}); }
  float ClipLength(const std::string& clipPath) const override { return lengths.ClipLength(clipPath); }
  void PlayMusic(const std::string& clipPath, float volume, bool loop) override {
    music.push_back({clipPath, volume});
    musicVolume = volume;
    musicLoops = loop;
  }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void StopMusic() override {}

  std::vector<Play> plays;
  std::vector<Play> music;  // each clip started, at the volume it started with
  float musicVolume = 1;
  bool musicLoops = false;

 private:
  engine::SilentAudio lengths;
};

}  // namespace baize::testing
