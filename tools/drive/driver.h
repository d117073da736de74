// Plays the real app headless: one command in, one answer line out ("ok ..." or "error ...").
//
// The world steps only by hand, so `wait 60` takes milliseconds, and every tap is a real press
// and release at the node's place on screen: what is covered, hidden or disabled cannot be hit.
#pragma once

#include <QSize>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_registry.h"
#include "engine/node.h"
#include "tools/drive/detours.h"

namespace baize::engine {
class QtHost;
class World;
}  // namespace baize::engine

namespace baize::drive {

struct DriverOptions {
  std::filesystem::path dataDir;    // empty: a fresh temporary folder, gone afterwards
  std::filesystem::path assetsDir;  // empty: found as the app finds it
  std::string edition;              // a game to open at once
  // The games to offer in place of the registry's (a test's own tables).
  std::optional<std::vector<app::GameEntry>> games;
  uint64_t seed = 1;
  QSize size{1920, 1080};
  // Where every change of the player's chips and rounds is appended, one line a change, as it
  // happens: what a kill test holds a restarted app to. Empty: no trace.
  std::filesystem::path traceFile;
  // The app's calendar at the start, in milliseconds since 1970 (UTC); it then runs with the
  // world's steps, so that a run shows the same dates and count-downs every time. Absent: the
  // system clock.
  std::optional<int64_t> calendarStartMs;
};

class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Empty when the driver is ready; otherwise the one line that says why it is not.
  const std::string& StartError() const { return startError_; }
  std::string Execute(std::string_view line);

  engine::World& GetWorld() const { return *world_; }
  engine::QtHost& Host() const { return *host_; }
  // The nodes that a tap would reach now, in tree order.
  std::vector<engine::Node*> Tappable() const;

 private:
  std::string Games() const;
  std::string Open(const std::string& game);
  // Any scene of the app by name, the developer scene too, which no menu reaches.
  std::string Scene(const std::string& name);
  std::string Buttons() const;
  std::string Texts() const;
  std::string Tap(const std::string& name);
  // Taps one step of a slider of whole steps, such as a tab of the kit's Tabs.
  std::string Choose(const std::string& name, int step);
  std::string DragNodes(const std::string& from, const std::string& to);
  std::string Type(const std::string& name, const std::string& text);
  std::string Back();
  std::string Wait(double seconds);
  std::string Shot(const std::string& file);
  std::string Size(int width, int height);
  // Random taps on what can be tapped. Playing, the monkey soon leaves a panel over the table for
  // the rounds; exploring, it taps a panel's buttons as often as the table's.
  std::string Monkey(int taps, bool explore);
  // The player's chips and the rounds every game has counted, as `bankroll` answers them.
  std::string PlayerState() const;
  // The resident memory of this process.
  std::string Memory() const;
  // One step of the world, traced.
  void Step();
  // Appends the player's state when it changed or a second has passed, or always while the
  // store flushes.
  void Trace(bool flushing);
  // One step of the world, then what Qt has pending (a resize, a frame), so that the window
  // shows the world as it now stands.
  void Settle();
  std::vector<engine::Node*> Named(const std::string& name) const;

  DriverOptions options_;
  std::unique_ptr<QTemporaryDir> tempDir_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::QtHost> host_;
  std::string startError_;
  std::mt19937_64 random_;
  int rounds_ = 0;
  int traceFd_ = -1;
  std::string traced_;
  double tracedAt_ = 0;
  // Each step's time in milliseconds while `monkey` plays, for its percentiles.
  bool timingSteps_ = false;
  std::vector<double> stepMs_;
  Detours detours_;
  std::string lastTap_;
  bool lastTapOnTable_ = false;
};

// The nearest-rank percentile (0 < fraction <= 1) of the samples; 0 for none.
double Percentile(std::vector<double> samples, double fraction);

// Reads commands until the end of input; returns 0 when every answer was ok, else 1.
int RunCommandLoop(Driver& driver, std::istream& in, std::ostream& out);

}  // namespace baize::drive
