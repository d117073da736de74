// A clean world for a test: its own data folder, a fixed seed and a fixed calendar.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/world.h"

namespace baize::testing {

class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 1) {
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() / ("baize-test-" + std::to_string(device()));
    std::filesystem::create_directories(dir_);
    engine::WorldOptions options;
    options.dataDir = dir_;
    options.seed = seed;
    options.utcNow = [] { return int64_t{1'700'000'000'000}; };
    world_ = std::make_unique<engine::World>(std::move(options));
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

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace baize::testing
