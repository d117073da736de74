// Checks that the art and sound the tables ask for by name are there, in the
// size and format the engine relies on: a card that is missing or of another
// size, or a sound that is not plain PCM WAV, fails only at play time otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// BAIZE_ASSETS when it is set, else the assets folder of the tree this file is in.
fs::path Assets() {
  if (const char* dir = std::getenv("BAIZE_ASSETS")) return dir;
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

struct Size {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const Size&) const = default;
};

std::uint32_t BigEndian(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

std::vector<unsigned char> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from the PNG header; zero when the file is not a PNG.
Size PngSize(const fs::path& path) {
  const auto bytes = Read(path);
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
      std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
    return {};
  }
  return {BigEndian(&bytes[16]), BigEndian(&bytes[20])};
}

struct Wav {
  std::uint32_t format = 0, channels = 0, rate = 0, bits = 0, dataBytes = 0;
  double Seconds() const { return rate && channels && bits ? dataBytes / double(rate * channels * bits / 8) : 0; }
};

Wav ReadWav(const fs::path& path) {
  const auto b = Read(path);
  Wav wav;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return wav;
  }
  for (std::size_t pos = 12; pos + 8 <= b.size();) {
    const std::string tag(b.begin() + pos, b.begin() + pos + 4);
    const std::uint32_t size = LittleEndian(&b[pos + 4], 4);
    if (tag == "fmt " && pos + 24 <= b.size()) {
      wav.format = LittleEndian(&b[pos + 8], 2);
      wav.channels = LittleEndian(&b[pos + 10], 2);
      wav.rate = LittleEndian(&b[pos + 12], 4);
      wav.bits = LittleEndian(&b[pos + 22], 2);
    } else if (tag == "data") {
      wav.dataBytes = size;
    }
    pos += 8 + size + (size & 1);
  }
  return wav;
}

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(fs::is_directory(Assets())) << Assets() << " is not the assets folder"; }
};

TEST_F(AssetsTest, EveryCardIdHasAFaceTheSizeOfTheBacks) {
  const Size card{300, 420};
  for (int id = 0; id < 52; ++id) {
    char name[32];
    std::snprintf(name, sizeof name, "Card/card_%02d.png", id);
    EXPECT_EQ(PngSize(Assets() / name), card) << name;
  }
  EXPECT_EQ(PngSize(Assets() / "JokerCard.png"), card);
  EXPECT_EQ(PngSize(Assets() / "cardBack/cardBack.png"), card);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(PngSize(Assets() / ("cardBack/cardBack_" + std::to_string(i) + ".png")), card) << i;
  }
}

TEST_F(AssetsTest, EveryStackDenominationHasAChip) {
  // The denominations a stack is built from, smallest to largest.
  for (const long long value : {1LL, 5LL, 10LL, 25LL, 100LL, 1000LL, 1000000LL, 1000000000LL, 1000000000000LL}) {
    const auto file = "Chip/chip_" + std::to_string(value) + ".png";
    EXPECT_EQ(PngSize(Assets() / file), (Size{220, 220})) << file;
  }
}

TEST_F(AssetsTest, EveryNamedSoundIsMonoPcmAtCdRate) {
  // The sound manager's names, and the tables' spare clips.
  for (const char* name : {"button_tap",
                           "coin",
                           "receive_gold",
                           "ka-ching",
                           "typing/keyboard_typing",
                           "typing/keyboard_typing2",
                           "Genera_DealCard",
                           "CARD_FLIP",
                           "CHIP_MOVE",
                           "startGame",
                           "General_MyTurn",
                           "win",
                           "lose",
                           "DRAW",
                           "Sicbo/shaking",
                           "SlotMachine/SlotMachine_Spin",
                           "chip_stack",
                           "shuffle",
                           "tick",
                           "jackpot"}) {
    const Wav wav = ReadWav(Assets() / "Sounds" / (std::string(name) + ".wav"));
    EXPECT_EQ(wav.format, 1u) << name;  // plain PCM: the effect player takes nothing else
    EXPECT_EQ(wav.channels, 1u) << name;
    EXPECT_EQ(wav.rate, 44100u) << name;
    EXPECT_EQ(wav.bits, 16u) << name;
    EXPECT_GT(wav.Seconds(), 0.005) << name;
    EXPECT_LT(wav.Seconds(), 3.0) << name;
  }
}

TEST_F(AssetsTest, MusicLoopIsLongAndSmall) {
  const Wav music = ReadWav(Assets() / "Sounds/music_loop.wav");
  EXPECT_EQ(music.format, 1u);
  EXPECT_EQ(music.channels, 1u);
  EXPECT_GE(music.Seconds(), 30.0);
  EXPECT_LE(music.Seconds(), 60.0);
  EXPECT_LT(fs::file_size(Assets() / "Sounds/music_loop.wav"), 5u << 20);
}

TEST_F(AssetsTest, BorrowedArtAndTypeCarryTheirLicences) {
  for (const char* file :
       {"Card/LICENSE", "icons/LICENSE", "fonts/LICENSE-Inter.txt", "fonts/LICENSE-RobotoSlab.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(Assets() / file)) << file;
    EXPECT_GT(fs::file_size(Assets() / file), 1000u) << file;
  }
}

}  // namespace
