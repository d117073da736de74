// baize-measure: the real app headless, stepping on its own clock as it does on a device, and
// the figures only such a run shows: start to the first table drawn, each switch of tables to
// the new table's first frame, and what a table costs while nobody touches it, waiting for a
// bet and then, after real taps, waiting on the player's first decision of a round.
//
//   baize-measure            every table
//   baize-measure GAME...    the first table, then only these (scene names, e.g. Stud5)
//   --size WxH               the window's size in pixels (1920x1080 by default)
//
// A table is counted as waiting once it has settled: nothing due for a while after its deal-in
// and greeting. Until then its cost is printed on its own `settle` line, so nothing is hidden.
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_scenes.h"
#include "app/game_registry.h"
#include "app/startup_checks.h"
#include "engine/clock.h"
#include "engine/qt/qt_audio.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/qt_platform.h"
#include "engine/scene_manager.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "online/cloud_hooks.h"
#include "shell/my_scene_manager.h"
#include "tools/drive/pointer.h"

namespace {

using namespace baize;

// A table has settled when no tween runs and no routine or delay is due for this long; a routine
// that looks every half second still counts as waiting.
constexpr double kSettledAhead = 0.45;
// How often the settling is looked at, and for how long at most.
constexpr int kSettleLookMs = 50;
constexpr int kSettleMsAtMost = 20000;
constexpr int kQuietMs = 10000;
// Once the player's decision is offered, the cards and chips of the deal come to rest in this.
constexpr int kDecisionSettleMs = 1500;
// How often the taps towards a decision look for their next button, and for how long at most.
constexpr int kLookMs = 100;
constexpr int kLooksAtMost = 300;

// From a table waiting for a bet to the player's first decision: at each look the first of
// `taps` that can be tapped is tapped, until one of `there` can be.
struct ToDecision {
  std::string_view game;
  std::vector<std::string_view> taps;
  std::vector<std::string_view> there;
};

const std::vector<ToDecision>& Decisions() {
  // The blackjack buttons by their place: 0 OK, 3 deal, 6 hit, 7 stand, 9 no insurance,
  // 11 no Match bet, 15 no 21+3 bet.
  static const std::vector<ToDecision> kDecisions = {
      {"JubileeDraw", {"noBetC5", "noBetBonus", "okAnte", "chip10"}, {"bet"}},
      {"ThreeCardHoldem", {"noPair", "okAnte", "chip25"}, {"bet"}},
      {"Stud5", {"card0", "play"}, {"check", "call"}},
      {"TexasHoldem", {"play"}, {"check", "call"}},
      {"OmahaPoker", {"play"}, {"check", "call"}},
      {"BlackJack", {"button9", "button11", "button15", "button3", "button0", "chip5"}, {"button6", "button7"}},
      {"Spanish21", {"button9", "button11", "button15", "button3", "button0", "chip5"}, {"button6", "button7"}},
  };
  return kDecisions;
}

const ToDecision* DecisionOf(std::string_view game) {
  for (const ToDecision& decision : Decisions()) {
    if (decision.game == game) return &decision;
  }
  return nullptr;
}

template <class F>
void Walk(engine::Node& node, const F& fn) {
  fn(node);
  for (const auto& child : node.Children()) Walk(*child, fn);
}

// Where a real tap on a button of that name would land, when one can be tapped now.
std::optional<QPointF> Reachable(engine::World& world, QQuickWindow& window, std::string_view name) {
  std::optional<QPointF> at;
  auto look = [&](engine::Node& node) {
    if (at || node.Name() != name || node.GetComponent<engine::Button>() == nullptr) return;
    if (drive::Reach reach = drive::CheckReach(window, node); reach.ok) at = reach.at;
  };
  Walk(world.SceneRoot(), look);
  Walk(world.PersistentRoot(), look);
  return at;
}

double Now(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Seconds since the kernel started this process, so that loading the program and its libraries
// counts too. The kernel keeps the start in clock ticks (10 ms here).
double SinceProcessStart() {
  unsigned long long startTicks = 0;
  if (FILE* stat = std::fopen("/proc/self/stat", "r")) {
    // The command name may hold spaces: the fields we need come after its closing parenthesis.
    char line[4096] = {};
    if (std::fgets(line, sizeof line, stat)) {
      const char* at = std::strrchr(line, ')');
      // Field 22 is the start time; after ')' come fields 3 onwards.
      for (int field = 2; at && field < 22; ++field) at = std::strchr(at + 1, ' ');
      if (at) startTicks = std::strtoull(at + 1, nullptr, 10);
    }
    std::fclose(stat);
  }
  return Now(CLOCK_BOOTTIME) - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long ResidentKb() {
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    long size = 0;
    if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2) pages = 0;
    std::fclose(statm);
  }
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

const app::GameEntry* TableShown(engine::World& world) { return app::FindGame(world.Scenes().CurrentName()); }

// What the host and the world had done at one moment, to count a stretch of time from.
struct Tally {
  int frames = 0;
  uint64_t steps = 0;
  int wakeups = 0;
  double cpu = 0;
  double at = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const double mainAt = Now(CLOCK_MONOTONIC);
  const double loadedIn = SinceProcessStart();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication qt(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Baize"));
  QTemporaryDir dataDir;  // a first start, as a new player has it
  if (std::string why = app::PrepareDataFolder(dataDir.path().toStdString()); !why.empty()) {
    std::fprintf(stderr, "baize-measure: %s\n", why.c_str());
    return 1;
  }
  engine::WorldOptions worldOptions;
  worldOptions.dataDir = dataDir.path().toStdString();
  worldOptions.assetsDir = app::FindAssets(QGuiApplication::applicationDirPath().toStdString());
  engine::World world(std::move(worldOptions));
  if (std::string why = world.Prefs().Open(); !why.empty()) {
    std::fprintf(stderr, "baize-measure: %s\n", why.c_str());
    return 1;
  }
  world.SetPlatform(std::make_unique<engine::QtPlatform>());
  world.SetAudio(std::make_unique<engine::QtAudio>(world.GetResources()));
  app::RegisterAppScenes(world);
  engine::HostOptions hostOptions{.size = {1920, 1080}};  // the canvas pixel for pixel
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") != 0) continue;
    int width = 0;
    int height = 0;
    if (i + 1 == argc || std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2 || width < 320 || height < 240) {
      std::fprintf(stderr, "baize-measure: --size needs WIDTHxHEIGHT in pixels\n");
      return 1;
    }
    hostOptions.size = {width, height};
  }
  engine::QtHost host(world, hostOptions);
  ConnectCloudHooks(world, [&host] { host.Wake(); });
  world.Scenes().Load(app::StartScene(world, nullptr));
  host.Wake();

  // What the next drawn frame should show, and what to do once it has.
  const app::GameEntry* awaited = nullptr;
  double awaitedSince = mainAt;
  double awaitedCpu = 0;
  std::function<void(double)> onShown;
  QObject::connect(&host.Window(), &QQuickWindow::frameSwapped, &qt, [&] {
    if (!onShown) return;
    const app::GameEntry* shown = TableShown(world);
    if (!shown || (awaited && shown != awaited)) return;
    auto done = std::move(onShown);
    onShown = nullptr;
    done(Now(CLOCK_MONOTONIC) - awaitedSince);
  });

  std::vector<const app::GameEntry*> others;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0) {
      ++i;  // read before the window was made
      continue;
    }
    const app::GameEntry* game = app::FindGame(argv[i]);
    if (game == nullptr) {
      std::fprintf(stderr, "baize-measure: %s\n", app::UnknownGameMessage(argv[i]).c_str());
      return 1;
    }
    others.push_back(game);
  }
  const bool chosen = !others.empty();
  size_t next = 0;
  int failures = 0;
  std::function<void()> switchNext;
  std::function<void()> measureTable;
  std::function<void(Tally)> settle;
  auto tally = [&] {
    return Tally{host.FramesDrawn(), world.GetClock().FrameCount(), host.Wakeups(), CpuSeconds(), Now(CLOCK_MONOTONIC)};
  };
  switchNext = [&] {
    if (next == others.size()) {
      QGuiApplication::quit();
      return;
    }
    awaited = others[next++];
    awaitedSince = Now(CLOCK_MONOTONIC);
    awaitedCpu = CpuSeconds();
    if (!MySceneManager::Load(awaited->type, false)) {
      std::printf("switch %s: refused\n", app::GameId(*awaited).c_str());
      ++failures;
      QTimer::singleShot(0, &qt, switchNext);
      return;
    }
    host.Wake();
    onShown = [&](double seconds) {
      // The processor time too, every thread's: on a shared machine it is what the switch costs.
      std::printf("switch_ms %s %.1f cpu_ms=%.1f\n", app::GameId(*awaited).c_str(), seconds * 1000,
                  (CpuSeconds() - awaitedCpu) * 1000);
      std::fflush(stdout);
      settle(tally());
    };
  };

  // Frames, steps and CPU since `from`, with what the table is, for one line of figures.
  auto counts = [&](const Tally& from) {
    const app::GameEntry* table = TableShown(world);
    const double wall = Now(CLOCK_MONOTONIC) - from.at;
    char line[256];
    std::snprintf(line, sizeof line, "%s seconds=%.1f frames=%d steps=%llu wakeups=%d cpu_percent=%.2f",
                  table ? app::GameId(*table).c_str() : "-", wall, host.FramesDrawn() - from.frames,
                  static_cast<unsigned long long>(world.GetClock().FrameCount() - from.steps),
                  host.Wakeups() - from.wakeups, 100 * (CpuSeconds() - from.cpu) / wall);
    return std::string(line);
  };

  // From the table's first frame until nothing is due for a while (or the limit), then the count
  // of it waiting for a bet.
  settle = [&](Tally from) {
    const bool settled = world.SecondsUntilDue() >= kSettledAhead;
    if (!settled && (Now(CLOCK_MONOTONIC) - from.at) * 1000 < kSettleMsAtMost) {
      QTimer::singleShot(kSettleLookMs, &qt, [&settle, from] { settle(from); });
      return;
    }
    std::printf("settle %s settled=%s\n", counts(from).c_str(), settled ? "yes" : "no");
    std::fflush(stdout);
    measureTable();
  };

  // Frames, steps and CPU over the quiet seconds, on one line that starts with `what`.
  auto quiet = [&](const char* what, std::function<void()> then) {
    QTimer::singleShot(kQuietMs, &qt, [&, what, then, from = tally()] {
      std::printf("%s %s rss_mb=%.1f then: tweens=%zu routines=%zu delays=%zu due_in_s=%.3f\n", what,
                  counts(from).c_str(), static_cast<double>(ResidentKb()) / 1024,
                  static_cast<size_t>(world.Tweens().Count()), static_cast<size_t>(world.Routines().Count()),
                  static_cast<size_t>(world.Delays().Count()), world.SecondsUntilDue());
      std::fflush(stdout);
      then();
    });
  };

  // Taps towards the player's first decision, then counts it as the bet was counted.
  int looks = 0;
  std::function<void()> lookForDecision;
  lookForDecision = [&] {
    const app::GameEntry* table = TableShown(world);
    const ToDecision* decision = table ? DecisionOf(app::GameId(*table)) : nullptr;
    if (decision == nullptr) {
      switchNext();
      return;
    }
    for (std::string_view there : decision->there) {
      if (Reachable(world, host.Window(), there)) {
        QTimer::singleShot(kDecisionSettleMs, &qt, [&] { quiet("decide", switchNext); });
        return;
      }
    }
    if (++looks > kLooksAtMost) {
      std::printf("decide %s: never offered\n", app::GameId(*table).c_str());
      ++failures;
      switchNext();
      return;
    }
    for (std::string_view tap : decision->taps) {
      if (std::optional<QPointF> at = Reachable(world, host.Window(), tap)) {
        drive::Click(host.Window(), *at);
        break;
      }
    }
    QTimer::singleShot(kLookMs, &qt, lookForDecision);
  };

  measureTable = [&] {
    quiet("idle", [&] {
      if (others.empty() && next == 0 && !chosen) {
        const app::GameEntry* table = TableShown(world);
        for (const app::GameEntry& game : app::Games()) {
          if (&game != table) others.push_back(&game);
        }
      }
      looks = 0;
      lookForDecision();
    });
  };

  onShown = [&](double seconds) {
    std::printf("start_s first_table=%s from_process_start=%.3f from_main=%.3f loading_before_main=%.3f\n",
                app::GameId(*TableShown(world)).c_str(), loadedIn + seconds, seconds, loadedIn);
    std::printf("rss_mb at_first_table=%.1f\n", static_cast<double>(ResidentKb()) / 1024);
    std::fflush(stdout);
    settle(tally());
  };
  QObject::connect(&qt, &QGuiApplication::aboutToQuit, &qt, [&world] { world.Quit(); });
  const int code = QGuiApplication::exec();
  return code != 0 ? code : failures != 0 ? 1 : 0;
}
