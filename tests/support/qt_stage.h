// A world drawn by the Qt renderer in a headless window, with its own data folder, its own
// assets (QML written by the test) and a fixed seed; stepped by hand unless asked otherwise.
#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/qt/qt_host.h"
#include "engine/world.h"

namespace baize::testing {

inline void EnsureQtApp() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "baize_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives for the whole test run
}

class QtStage {
 public:
  // qml: file path under assets/qml (without .qml) to its text. assetsDir: real assets to use
  // instead (the qml map is then ignored).
  explicit QtStage(const std::map<std::string, std::string>& qml = {}, bool autoStep = false,
                   const std::filesystem::path& assetsDir = {}) {
    EnsureQtApp();
    std::random_device device;
    dir_ = std::filesystem::temp_directory_path() / ("baize-stage-" + std::to_string(device()));
    for (const auto& [path, text] : qml) {
      std::filesystem::path file = dir_ / "assets" / "qml" / (path + ".qml");
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text;
    }
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::create_directories(dir_ / "assets");
    engine::WorldOptions options;
    options.dataDir = dir_ / "data";
    options.assetsDir = assetsDir.empty() ? dir_ / "assets" : assetsDir;
    options.seed = 1;
    world_ = std::make_unique<engine::World>(std::move(options));
    engine::HostOptions host;
    host.autoStep = autoStep;
    host.size = QSize(1920, 1080);
    host_ = std::make_unique<engine::QtHost>(*world_, host);
    Frames(1);
  }
  ~QtStage() {
    host_.reset();
    world_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  QtStage(const QtStage&) = delete;
  QtStage& operator=(const QtStage&) = delete;

  engine::World& World() { return *world_; }
  engine::QtHost& Host() { return *host_; }
  engine::Node& Layer(engine::Layer layer) { return world_->LayerRoot(layer); }

  // Steps by hand, then lets Qt deliver and draw what is pending.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host_->Step();
    QCoreApplication::processEvents();
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::QtHost> host_;
};

}  // namespace baize::testing
