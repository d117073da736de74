// The window that shows one world: the canvas scaled to fit, the felt filling the rest, input,
// application events, and the 60 Hz logic steps that run only while something moves.
//
//   World world(options);
//   QtHost host(world);                    // the app: steps by itself, draws only on change
//   QtHost host(world, {.autoStep = false}); // a test or the driver: host.Step() by hand
#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSize>
#include <QTimer>
#include <memory>
#include <optional>

#include "engine/platform.h"

namespace baize::engine {

class FeltItem;
class QtViewFactory;
class World;

struct HostOptions {
  // The app steps at 60 Hz while the world is busy or a finger is down; tests step by hand.
  bool autoStep = true;
  QSize size{1280, 720};
  bool show = true;
};

class QtHost {
 public:
  explicit QtHost(World& world, HostOptions options = {});
  ~QtHost();
  QtHost(const QtHost&) = delete;
  QtHost& operator=(const QtHost&) = delete;

  World& GetWorld() const { return world_; }
  QQuickWindow& Window() const;
  QtViewFactory& Views() const { return *views_; }

  // Input that arrived first, then one logic step of 1/60 s.
  void Step();
  void StepSeconds(double seconds);
  // Something happened outside the world's own time (input, a network answer): step until idle.
  void Wake();
  bool Stepping() const { return timer_.isActive(); }
  // How often the step timer has woken the app, for the tests of its sleep.
  int Wakeups() const { return wakeups_; }
  // How long the step timer sleeps when the next timed wait is due in this many seconds.
  static int SleepMs(double due);

  // Visible area beyond the canvas and the system's insets, in canvas units (see Platform).
  SafeArea CanvasSafeArea() const { return safeArea_; }
  int FramesDrawn() const { return frames_; }
  // Seconds from this host's construction to its first drawn frame, once there is one.
  std::optional<double> FirstFrameSeconds() const { return firstFrame_; }

 private:
  class HostWindow;
  void Layout();
  void Tick();
  void StepWorld();
  // While nothing moves, the templates no table has used yet are read one at a time.
  void PrepareWhileStill();
  void OnApplicationState(Qt::ApplicationState state);
  void OnWindowEvent(QEvent* event, bool accepted);

  World& world_;
  HostOptions options_;
  std::unique_ptr<HostWindow> window_;
  std::unique_ptr<QtViewFactory> views_;
  FeltItem* felt_ = nullptr;
  QTimer timer_;
  int wakeups_ = 0;
  QElapsedTimer clock_;
  double lastTick_ = 0;
  double owed_ = 0;
  bool pointerDown_ = false;
  bool paused_ = false;
  bool preparing_ = false;  // a read is queued
  bool allPrepared_ = false;
  int frames_ = 0;
  std::optional<double> firstFrame_;
  SafeArea safeArea_;
};

}  // namespace baize::engine
