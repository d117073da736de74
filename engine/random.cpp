#include "engine/random.h"

#include <random>

namespace baize::engine {

namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::optional<uint64_t> seed) {
  if (seed) {
    Seed(*seed);
  } else {
    std::random_device device;
    Seed((static_cast<uint64_t>(device()) << 32) ^ device());
  }
}

void Random::Seed(uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

uint64_t Random::NextU64() {
  // xoshiro256**: fast, and good enough for shuffles that no one may predict by eye.
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw = NextU64();
  while (draw >= limit) draw = NextU64();
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps reach both ends exactly.
  const auto bits = static_cast<float>(NextU64() >> 40);
  return min + (max - min) * (bits / 16777215.F);
}

}  // namespace baize::engine
