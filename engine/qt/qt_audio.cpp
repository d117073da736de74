/*
 * Plays one-shots and music from files found through the resources, and does nothing without an
 * output device. One-shots draw on a pool per clip, filled on demand by Voice; music has a single
 * player, made at the first PlayMusic and reused, so a new track replaces the old one.
 */
#include "engine/qt/qt_audio.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "engine/resources.h"

namespace baize::engine {

namespace {
// Chips landing one after another overlap; beyond this the oldest voice starts again.
constexpr size_t kVoicesPerClip = 4;
}  // namespace

QtAudio::QtAudio(const Resources& resources)
    : resources_(resources), hasDevice_(!QMediaDevices::audioOutputs().isEmpty()) {}

// Defined here because the unique_ptr members need the Qt classes complete, and the header only
// declares them.
QtAudio::~QtAudio() = default;

QSoundEffect* QtAudio::Voice(const std::string& clipPath) {
  std::string key = Resources::Normalise(clipPath);
  auto& voices = voices_[key];
  for (auto& voice : voices) {
    if (!voice->isPlaying()) return voice.get();
  }
  if (voices.size() >= kVoicesPerClip) {
    // With voices a, b, c, d all playing, the order becomes b, c, d, a, and a is stopped and
    // reused; the next such call takes b.
    std::rotate(voices.begin(), voices.begin() + 1, voices.end());
    voices.back()->stop();
    return voices.back().get();
  }
  auto file = resources_.Find(clipPath);
  if (!file) return nullptr;
  auto voice = std::make_unique<QSoundEffect>();
  voice->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
  voices.push_back(std::move(voice));
  return voices.back().get();
}

void QtAudio::PlayOneShot(const std::string& clipPath, float volume) {
  // A silent request returns before it can take a voice from an audible one.
  if (!hasDevice_ || volume <= 0) return;
  if (QSoundEffect* voice = Voice(clipPath)) {
    voice->setVolume(std::clamp(volume, 0.F, 1.F));
    voice->play();
  }
}

void QtAudio::PlayMusic(const std::string& clipPath, float volume, bool loop) {
  if (!hasDevice_) return;
  auto file = resources_.Find(clipPath);
  if (!file) return;
  if (!music_) {
    musicOutput_ = std::make_unique<QAudioOutput>();
    music_ = std::make_unique<QMediaPlayer>();
    // The player does not own its output; musicOutput_ is declared before music_, so it is
    // destroyed after it.
    music_->setAudioOutput(musicOutput_.get());
  }
  musicOutput_->setVolume(std::clamp(volume, 0.F, 1.F));
  music_->setLoops(loop ? QMediaPlayer::Infinite : 1);
  music_->setSource(QUrl::fromLocalFile(QString::fromStdString(file->string())));
  music_->play();
}

void QtAudio::SetMusicVolume(float volume) {
  // Before the first PlayMusic this changes nothing, and PlayMusic sets its own volume.
  if (musicOutput_) musicOutput_->setVolume(std::clamp(volume, 0.F, 1.F));
}

void QtAudio::StopMusic() {
  if (music_) music_->stop();
}

}  // namespace baize::engine
