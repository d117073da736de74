/*
 * Records what it is asked to play instead of sounding it, and measures clips from their files.
 * ClipLength looks the path up in the current world's resources and passes the file to WavSeconds,
 * which walks the chunks until it reaches the sample data.
 */
#include "engine/audio.h"

#include <cstdint>
#include <fstream>

#include "engine/world.h"

namespace baize::engine {

namespace {

// Seconds of a PCM WAV file, read from its header; 0 when it is not one.
float WavSeconds(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE") return 0;
  uint32_t byteRate = 0;
  char header[8];
  while (in.read(header, 8)) {
    uint32_t size = 0;
    // Sizes are stored low byte first. The step through unsigned char stops bytes above 127 from
    // being sign-extended.
    for (int i = 0; i < 4; ++i) size |= static_cast<uint32_t>(static_cast<unsigned char>(header[4 + i])) << (8 * i);
    const std::string_view id(header, 4);
    if (id == "fmt ") {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return 0;
      for (int i = 0; i < 4; ++i) byteRate |= static_cast<uint32_t>(static_cast<unsigned char>(fmt[8 + i])) << (8 * i);
      // A format chunk may be longer than the 16 bytes read: one of 18 skips 2 more.
      in.seekg(size - 16, std::ios::cur);
    } else if (id == "data") {
      // The format chunk must have come first to give a rate: 176400 bytes at 88200 per second
      // last 2 s.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      // Chunks are padded to an even length, so a size of 5 skips 6.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace

void SilentAudio::PlayOneShot(const std::string& clipPath, float /*volume*/) {
  ++oneShots_;
  lastOneShot_ = clipPath;
}

float SilentAudio::ClipLength(const std::string& clipPath) const {
  if (!World::HasCurrent()) return 0;
  auto file = World::Current().GetResources().Find(clipPath);
  return file ? WavSeconds(*file) : 0;
}

void SilentAudio::PlayMusic(const std::string& clipPath, float volume, bool /*loop*/) {
  music_ = clipPath;
  musicVolume_ = volume;
}

}  // namespace baize::engine
