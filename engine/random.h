// The world's random source. Virtual, so that a test can stack a deck through it.
#pragma once

#include <cstdint>
#include <optional>

namespace baize::engine {

class Random {
 public:
  // Seeded from the system unless a seed is given.
  explicit Random(std::optional<uint64_t> seed = std::nullopt);
  virtual ~Random() = default;

  void Seed(uint64_t seed);
  // An integer in [min, max): the upper bound is never returned. Returns min when max <= min.
  virtual int Range(int min, int max);
  // A float in [min, max], both ends included.
  virtual float Range(float min, float max);
  virtual uint64_t NextU64();

 private:
  uint64_t state_[4] = {};
};

}  // namespace baize::engine
