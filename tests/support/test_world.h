// A clean world for a test: its own data folder, a fixed seed and a fixed calendar; it can be
// restarted on the same folder as the app is.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/world.h"

namespace baize::testing {

class TestWorld {
 public:
  // assetsDir: the resources (texts, sounds) the world reads; none when empty.
  explicit TestWorld(uint64_t seed = 1, std::filesystem::path assetsDir = {})
      : seed_(seed), assetsDir_(std::move(assetsDir)) {
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() / ("baize-test-" + std::to_string(device()));
    std::filesystem::create_directories(dir_);
    Open();
  }
  ~TestWorld() {
    world_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  engine::World& operator*() { return *world_; }
  engine::World* operator->() { return world_.get(); }
  const std::filesystem::path& DataDir() const { return dir_; }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->Step();
  }

  // The calendar stands still unless a test sets it: from then on it runs with the frames,
  // one real second a second.
  void SetUtcMillis(int64_t utcMillis) {
    utcBase_ = utcMillis;
    realBase_ = world_ ? world_->GetClock().RealTime() : 0;
    calendarRuns_ = true;
  }

  // Quits as the app does at exit and starts again on the same data folder, clock running on.
  void Restart() {
    utcBase_ = UtcNow();
    realBase_ = 0;
    world_.reset();
    Open();
  }

 private:
  void Open() {
    engine::WorldOptions options;
    options.dataDir = dir_;
    options.assetsDir = assetsDir_;
    options.seed = seed_;
    options.utcNow = [this] { return UtcNow(); };
    world_ = std::make_unique<engine::World>(std::move(options));
    // As the app does: the store reads what an earlier world on this folder saved.
    if (const std::string error = world_->Prefs().Open(); !error.empty()) throw std::runtime_error(error);
  }
  int64_t UtcNow() const {
    if (!calendarRuns_ || !world_) return utcBase_;
    return utcBase_ + std::llround((world_->GetClock().RealTime() - realBase_) * 1000);
  }

  uint64_t seed_;
  std::filesystem::path assetsDir_;
  std::filesystem::path dir_;
  std::unique_ptr<engine::World> world_;
  int64_t utcBase_ = 1'700'000'000'000;
  double realBase_ = 0;
  bool calendarRuns_ = false;
};

}  // namespace baize::testing
